#include "win32/OpenAddress.h"

#include <windows.h>

#include <shellapi.h>

#include "win32/WideText.h"

namespace nox::win32 {

void OpenAddress(const char* utf8Address)
{
    ShellExecuteW(nullptr, L"open", WideFromUtf8(utf8Address).c_str(), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}

}  // namespace nox::win32

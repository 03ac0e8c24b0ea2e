#include "win32/OpenAddress.h"

#include <windows.h>

#include <shellapi.h>

#include "win32/WideText.h"
#include "window/FromUtf8.h"

namespace nox::win32 {

void OpenAddress(const char* utf8Address)
{
    ShellExecuteW(nullptr, L"open", Wide(window::FromUtf8(utf8Address)), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}

}  // namespace nox::win32

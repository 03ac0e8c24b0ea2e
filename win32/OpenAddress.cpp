/*
 * Converts the address to UTF-16 and passes it to ShellExecuteW, which is looked up once, at the
 * first call; if that lookup gives null, nothing happens.
 */
#include "win32/OpenAddress.h"

#include <windows.h>

#include <shellapi.h>

#include "text/Utf8.h"
#include "win32/SystemFunction.h"
#include "win32/WideText.h"

namespace nox::win32 {

void OpenAddress(const char* utf8Address)
{
    static const auto shellExecute =
        SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (shellExecute != nullptr)
        shellExecute(nullptr, L"open", Wide(text::Utf16FromUtf8(utf8Address)), nullptr, nullptr,
                     SW_SHOWMAXIMIZED);
}

}  // namespace nox::win32

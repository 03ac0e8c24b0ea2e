#include "win32/CommandLine.h"

#include "win32/PlainWindows.h"

#include <shellapi.h>

#include "text/Utf8.h"
#include "win32/WideText.h"
#include "window/UnwrappedText.h"

namespace nox::win32 {

std::vector<std::string> CommandLineArguments()
{
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; args != nullptr && i < count; ++i)
        utf8.push_back(text::Utf8FromUtf16(reinterpret_cast<const char16_t*>(args[i])));
    LocalFree(args);
    return utf8;
}

int ShowReply(const window::ProgramReply& reply)
{
    HANDLE stream = GetStdHandle(reply.isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const DWORD type = stream == nullptr || stream == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN
                                                                           : GetFileType(stream);
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
        // With Windows line ends, as nox-lookup.exe writes them.
        std::string text;
        for (const char c : reply.text)
            text += c == '\n' ? std::string("\r\n") : std::string(1, c);
        DWORD written = 0;
        WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        // The box wraps lines itself, narrower than the terminal the text is written for.
        const std::wstring text =
            WideString(text::Utf16FromUtf8(window::UnwrappedText(reply.text)));
        MessageBoxW(nullptr, text.c_str(), L"Nox",
                    MB_OK | (reply.isError ? MB_ICONERROR : MB_ICONINFORMATION));
    }
    return reply.exitStatus;
}

}  // namespace nox::win32

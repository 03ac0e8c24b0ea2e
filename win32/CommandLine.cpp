#include "win32/CommandLine.h"

#include "win32/PlainWindows.h"

#include <shellapi.h>

#include "program/UnwrappedText.h"
#include "text/Utf8.h"
#include "win32/SystemFunction.h"
#include "win32/WideText.h"

namespace nox::win32 {

namespace {

// Whether anything follows the program's name, which runs to its closing
// quote when it starts with one and otherwise to the first space or tab (as
// CommandLineToArgvW reads it).
bool HasArguments(const wchar_t* commandLine)
{
    const wchar_t* rest = commandLine;
    if (*rest == L'"') {
        ++rest;
        while (*rest != L'\0' && *rest != L'"')
            ++rest;
        if (*rest == L'"')
            ++rest;
    } else {
        while (*rest != L'\0' && *rest != L' ' && *rest != L'\t')
            ++rest;
    }
    while (*rest == L' ' || *rest == L'\t')
        ++rest;
    return *rest != L'\0';
}

}  // namespace

std::vector<std::string> CommandLineArguments()
{
    // Started without arguments, as from a shortcut, the program does not load
    // shell32 (win32/SystemFunction.h).
    if (!HasArguments(GetCommandLineW()))
        return {};
    static const auto split =
        SystemFunction<decltype(CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW");
    if (split == nullptr)
        return {};
    int count = 0;
    LPWSTR* args = split(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; args != nullptr && i < count; ++i)
        utf8.push_back(text::Utf8FromUtf16(reinterpret_cast<const char16_t*>(args[i])));
    LocalFree(args);
    return utf8;
}

int ShowReply(const program::ProgramReply& reply)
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
            WideString(text::Utf16FromUtf8(program::UnwrappedText(reply.text)));
        MessageBoxW(nullptr, text.c_str(), L"Nox",
                    MB_OK | (reply.isError ? MB_ICONERROR : MB_ICONINFORMATION));
    }
    return reply.exitStatus;
}

}  // namespace nox::win32

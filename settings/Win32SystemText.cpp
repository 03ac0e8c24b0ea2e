// Program text (UTF-8) and the ANSI code page that the Windows functions take.
#include <windows.h>

#include "settings/SystemApi.h"

namespace nox::settings::sys {
namespace {

std::wstring Widen(const std::string& text, UINT codePage)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, result.data(), wide);
    return result;
}

// Characters the code page lacks become "?": no best-fit look-alikes, which
// would store a different word.
std::string Narrow(const std::wstring& text, UINT codePage)
{
    if (text.empty())
        return {};
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length = static_cast<int>(text.size());
    const int narrow =
        WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), length, result.data(), narrow, nullptr,
                        nullptr);
    return result;
}

}  // namespace

std::string ToSystemText(const std::string& utf8) { return Narrow(Widen(utf8, CP_UTF8), CP_ACP); }

std::string FromSystemText(const std::string& systemText)
{
    return Narrow(Widen(systemText, CP_ACP), CP_UTF8);
}

bool IsPlainFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace nox::settings::sys

/*
 * Turns paths into UTF-8 text and into text for display, and text back into paths, with one set of
 * functions for Windows and one for other systems. The UTF-8 form is given out after a check that
 * it stands for the same name. The display form has no such refusal: what cannot be shown as it is
 * gets escaped.
 */
#include "text/PathText.h"

#include "text/EscapedText.h"
#include "text/Utf8.h"

namespace nox::text {

std::filesystem::path WholePath(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    // Works on the text alone, without reading the disk: /a/b/../c becomes /a/c.
    return error ? path : whole.lexically_normal();
}

#ifdef _WIN32

namespace {

std::u16string_view Units(const std::filesystem::path& path)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return {reinterpret_cast<const char16_t*>(path.native().data()), path.native().size()};
}

}  // namespace

std::filesystem::path PathOf(std::string_view text)
{
    const std::u16string wide = Utf16FromUtf8(text);
    return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
}

std::optional<std::string> Utf8Path(const std::filesystem::path& path)
{
    std::string utf8 = Utf8FromUtf16(Units(path));
    // A lone surrogate became U+FFFD above, so reading the text back exposes it; a name that
    // really holds U+FFFD passes.
    if (Utf16FromUtf8(utf8) != Units(path))
        return std::nullopt;
    return utf8;
}

std::u16string ShownPath(const std::filesystem::path& path)
{
    return EscapedText(Units(path), kQuotedPathCharacters);
}

#else

std::filesystem::path PathOf(std::string_view text) { return std::filesystem::path(text); }

std::optional<std::string> Utf8Path(const std::filesystem::path& path)
{
    if (!IsValidUtf8(path.native()))
        return std::nullopt;
    return path.native();
}

std::u16string ShownPath(const std::filesystem::path& path)
{
    // Escaping comes first, since the conversion would turn a stray byte into U+FFFD and its value
    // could no longer be shown.
    return Utf16FromUtf8(EscapedText(path.native(), kQuotedPathCharacters));
}

#endif

}  // namespace nox::text

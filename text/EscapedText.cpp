/*
 * Copies text while turning characters that would act, stray bytes and lone surrogates into
 * visible ASCII escapes. Both UTF-8 functions run AppendEscaped, which decodes one character at a
 * time and hands it through AppendShown to AppendEscape; the UTF-16 one walks the units itself and
 * shares AppendEscape. A limit counts characters of the input, not of the longer escaped output.
 */
#include "text/EscapedText.h"

#include <array>

#include "text/Utf8.h"

namespace nox::text {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kC1ControlFirst = 0x80;  // U+009B starts a command on some terminals
constexpr char32_t kC1ControlLast = 0x9F;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;
constexpr int kByteHexDigits = 2;
constexpr int kCodePointHexDigits = 4;
constexpr int kHexDigitBits = 4;
constexpr std::string_view kHexDigits = "0123456789abcdef";

enum class Quotes { kKept, kEscaped };

struct NamedEscape {
    char32_t character;
    std::string_view escape;
    Quotes only;  // kEscaped: only within quotes
};

// Quote and backslash are escaped only within quotes, where a bare quote would look like the end
// of the text.
constexpr std::array<NamedEscape, 5> kNamedEscapes{{
    {U'\n', "\\n", Quotes::kKept},
    {U'\t', "\\t", Quotes::kKept},
    {U'\r', "\\r", Quotes::kKept},
    {U'"', "\\\"", Quotes::kEscaped},
    {U'\\', "\\\\", Quotes::kEscaped},
}};

bool BreaksOrReorders(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

// out is a std::string or a std::u16string: an escape is ASCII in either.
template <typename Out> void AppendAscii(Out& out, std::string_view ascii)
{
    for (const char c : ascii)
        out.push_back(static_cast<typename Out::value_type>(c));
}

template <typename Out>
void AppendHex(Out& out, std::string_view prefix, char32_t value, int digits)
{
    AppendAscii(out, prefix);
    // Highest digit first: with two digits the shifts are 4 and 0, so 0x1B gives "1" and then "b".
    // Bits above the digits asked for are dropped.
    for (int shift = kHexDigitBits * (digits - 1); shift >= 0; shift -= kHexDigitBits)
        out.push_back(static_cast<typename Out::value_type>(kHexDigits[(value >> shift) & 0xF]));
}

// Appends the escape that shows c, or returns false when c shows as itself.
template <typename Out> bool AppendEscape(Out& out, char32_t c, Quotes quotes)
{
    // The names come first, as a line feed is also below kFirstPrintable and would otherwise show
    // as \x0a.
    for (const NamedEscape& named : kNamedEscapes) {
        if (named.character == c && (named.only == Quotes::kKept || quotes == Quotes::kEscaped)) {
            AppendAscii(out, named.escape);
            return true;
        }
    }
    if (c < kFirstPrintable || c == kDelete) {
        AppendHex(out, "\\x", c, kByteHexDigits);
    } else if (IsControlCharacter(c)) {
        // What gets here lies between U+0080 and U+FFFF, so four digits hold it. A character added
        // to IsControlCharacter has to fit them too.
        AppendHex(out, "\\u", c, kCodePointHexDigits);
    } else {
        return false;
    }
    return true;
}

// One character of a UTF-8 text, given by its bytes and their decoding.
void AppendShown(std::string& out, std::string_view bytes, const Utf8Step& step, Quotes quotes)
{
    if (!step.valid) {
        // An invalid step has no character to show, so its byte is shown: 0xE9 becomes \xe9.
        AppendHex(out, "\\x", static_cast<unsigned char>(bytes.front()), kByteHexDigits);
    } else if (!AppendEscape(out, step.codePoint, quotes)) {
        out += bytes;
    }
}

// Appends text escaped, up to maxCharacters characters of it; returns how many
// bytes it took.
std::size_t AppendEscaped(std::string& out, std::string_view text, std::size_t maxCharacters,
                          Quotes quotes)
{
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < maxCharacters; ++shown) {
        const Utf8Step step = DecodeUtf8(text, at);
        AppendShown(out, text.substr(at, step.length), step, quotes);
        // The loop moves on only by this length, so DecodeUtf8 must give at least 1 for an invalid
        // byte as well.
        at += step.length;
    }
    return at;
}

}  // namespace

bool IsControlCharacter(char32_t c)
{
    return c < kFirstPrintable || c == kDelete || (c >= kC1ControlFirst && c <= kC1ControlLast)
           || BreaksOrReorders(c);
}

std::string EscapedText(std::string_view text, std::size_t maxCharacters)
{
    std::string shown;
    shown.reserve(text.size());
    // Fewer bytes taken than there are means the text was cut. With a limit of 3, "abc" stays as
    // it is and "abcd" becomes "abc…".
    if (AppendEscaped(shown, text, maxCharacters, Quotes::kKept) < text.size())
        AppendUtf8(shown, kEllipsis);
    return shown;
}

std::u16string EscapedText(std::u16string_view text, std::size_t maxCharacters)
{
    std::u16string shown;
    shown.reserve(text.size());
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < maxCharacters; ++i, ++count) {
        const char32_t unit = text[i];
        if (unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst && i + 1 < text.size()
            && text[i + 1] >= kLowSurrogateFirst && text[i + 1] <= kLowSurrogateLast) {
            // A pair is copied whole and counts as one character: i++ steps over its first unit,
            // the loop over its second.
            shown.append(text.substr(i++, 2));  // no control lies past U+FFFF
        } else if (unit >= kHighSurrogateFirst && unit <= kLowSurrogateLast) {
            // Pairs are dealt with above, so this surrogate has no partner.
            AppendHex(shown, "\\u", unit, kCodePointHexDigits);
        } else if (!AppendEscape(shown, unit, Quotes::kKept)) {
            shown.push_back(static_cast<char16_t>(unit));
        }
    }
    if (i < text.size())
        shown.push_back(static_cast<char16_t>(kEllipsis));
    return shown;
}

std::string QuotedArgument(std::string_view text, std::size_t maxCharacters)
{
    std::string quoted = "\"";
    const std::size_t taken = AppendEscaped(quoted, text, maxCharacters, Quotes::kEscaped);
    // The closing quote comes before the ellipsis, so a mark that shows a cut cannot be taken for
    // one in the text.
    quoted += '"';
    if (taken < text.size())
        AppendUtf8(quoted, kEllipsis);
    return quoted;
}

}  // namespace nox::text

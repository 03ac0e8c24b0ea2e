#include "text/LocaleNumber.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace nox::text {

namespace {

constexpr char16_t kMinusSign = u'\u2212';
// Groups: one to three digits first, then threes up to the decimal mark.
constexpr int kFirstGroupMost = 3;
constexpr int kGroupDigits = 3;

// What Qt counts as white space: the Unicode separators, the ASCII controls
// tab to carriage return, and NEL.
bool IsSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u0085' || c == u'\u00A0'
           || c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028'
           || c == u'\u2029' || c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A character of the text as one of the C locale's: digits, '.' for the
// decimal mark, ',' for the group separator, the signs, 'e' and the letters
// of "inf" and "nan" in lower case; 0 for any other.
char Token(char16_t c, char16_t decimalMark, char16_t groupSeparator)
{
    if (c == kMinusSign)
        return '-';
    if (c >= u'0' && c <= u'9')
        return static_cast<char>(c);
    if (c == decimalMark)
        return '.';
    if (c == groupSeparator)
        return ',';
    switch (c) {
    case u'-':
    case u'+':
        return static_cast<char>(c);
    case u'e':
    case u'E':
        return 'e';
    case u'a':
    case u'A':
    case u'f':
    case u'F':
    case u'i':
    case u'I':
    case u'n':
    case u'N':
        return static_cast<char>(c | 0x20);
    default:
        return 0;
    }
}

// The text in the C locale's characters with the group separators dropped;
// nothing when a character or the grouping is wrong.
std::optional<std::string> CLocaleText(std::u16string_view text, char16_t decimalMark)
{
    const char16_t groupSeparator = decimalMark == u',' ? u'.' : u',';
    std::string out;
    out.reserve(text.size());
    bool decimalSeen = false;
    bool exponentSeen = false;
    bool digitSeen = false;
    bool inGroups = false;  // a separator seen, and neither the decimal mark nor 'e' since
    int digitsInGroup = 0;
    for (const char16_t c : text) {
        const char token = Token(c, decimalMark, groupSeparator);
        if (token == 0)
            return std::nullopt;
        if (token == '.') {
            if (decimalSeen || exponentSeen)
                return std::nullopt;
            decimalSeen = true;
        }
        if (token == ',') {
            if (decimalSeen || exponentSeen || !digitSeen)
                return std::nullopt;
            const bool rightGroup =
                inGroups ? digitsInGroup == kGroupDigits : digitsInGroup <= kFirstGroupMost;
            if (!rightGroup)
                return std::nullopt;
            inGroups = true;
            digitsInGroup = 0;
            continue;
        }
        if (token == 'e')
            exponentSeen = true;
        if ((token == '.' || token == 'e') && inGroups) {
            if (digitsInGroup != kGroupDigits)
                return std::nullopt;
            inGroups = false;
        } else if (IsDigit(token)) {
            digitSeen = true;
            ++digitsInGroup;
        }
        out.push_back(token);
    }
    if (inGroups && digitsInGroup != kGroupDigits)
        return std::nullopt;
    return out;
}

// A C-locale number: an optional sign, digits with at most one '.', at least
// one digit, and an optional exponent; or "nan", "inf", "+inf" or "-inf".
std::optional<double> CLocaleNumber(std::string_view text)
{
    using Limits = std::numeric_limits<double>;
    if (text == "nan")
        return Limits::quiet_NaN();
    if (text == "inf" || text == "+inf")
        return Limits::infinity();
    if (text == "-inf")
        return -Limits::infinity();
    // One sign at most; from_chars reads a minus but no plus.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    const std::size_t first = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (first >= text.size() || !(IsDigit(text[first]) || text[first] == '.'))
        return std::nullopt;  // nor words for infinity or not a number
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range: too large, or so small that it would read as zero.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseLocaleNumber(std::u16string_view text, char16_t decimalMark)
{
    const std::u16string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return std::nullopt;
    const std::optional<std::string> cText = CLocaleText(trimmed, decimalMark);
    if (!cText)
        return std::nullopt;
    return CLocaleNumber(*cText);
}

}  // namespace nox::text

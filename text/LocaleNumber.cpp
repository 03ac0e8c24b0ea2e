#include "text/LocaleNumber.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace nox::text {

namespace {

constexpr char16_t kMinusSign = u'\u2212';
constexpr char16_t kRightQuote = u'\u2019';  // the Swiss group separator
// Groups of thousands: one to three digits first, then threes.
constexpr std::size_t kFirstGroupMost = 3;
constexpr std::size_t kGroupDigits = 3;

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

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsMark(char16_t c, char16_t decimalMark) { return c == u'.' || c == u',' || c == decimalMark; }

// Spaces and apostrophes only ever stand inside a number as group separators.
bool IsGroupSpace(char16_t c) { return IsSpace(c) || c == u'\'' || c == kRightQuote; }

// A character of the text, other than a mark, as one of the C locale's:
// digits, the signs, 'e' and the letters of "inf" and "nan" in lower case;
// 0 for any other.
char Token(char16_t c)
{
    if (c == kMinusSign)
        return '-';
    if (IsDigit(c))
        return static_cast<char>(c);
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

// The digits right before and right after position at.
std::size_t DigitsBefore(std::u16string_view text, std::size_t at)
{
    std::size_t count = 0;
    while (at > count && IsDigit(text[at - count - 1]))
        ++count;
    return count;
}

std::size_t DigitsAfter(std::u16string_view text, std::size_t at)
{
    std::size_t count = 0;
    while (at + 1 + count < text.size() && IsDigit(text[at + 1 + count]))
        ++count;
    return count;
}

// Whether marks (two or more positions) group thousands: the same mark
// between groups of three digits after a first group of one to three, and
// the last one either one more of them or another mark, the decimal one.
bool GroupsThousands(std::u16string_view text, const std::vector<std::size_t>& marks)
{
    const char16_t group = text[marks.front()];
    const std::size_t first = DigitsBefore(text, marks.front());
    if (first == 0 || first > kFirstGroupMost)
        return false;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const bool last = i + 1 == marks.size();
        if (text[marks[i]] != group)
            return last;  // the decimal mark after the groups
        if (DigitsAfter(text, marks[i]) != kGroupDigits)
            return false;
    }
    return true;
}

}  // namespace

NumberReading ReadNumber(std::u16string_view text, char16_t decimalMark)
{
    const std::u16string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return {NumberProblem::kEmpty};

    std::string cText;  // the marks as '.', without group spaces
    cText.reserve(trimmed.size());
    std::vector<std::size_t> marks;
    bool groupSpaces = false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i];
        if (IsMark(c, decimalMark)) {
            marks.push_back(i);
            cText.push_back('.');
            continue;
        }
        if (IsGroupSpace(c)) {
            if (DigitsBefore(trimmed, i) == 0 || DigitsAfter(trimmed, i) != kGroupDigits)
                return {NumberProblem::kNotANumber};
            groupSpaces = true;
            continue;
        }
        const char token = Token(c);
        if (token == 0)
            return {NumberProblem::kNotANumber};
        cText.push_back(token);
    }
    if (groupSpaces || marks.size() > 1) {
        // Refused either way; the reason only for what would be a number without them.
        std::string unmarked = cText;
        std::erase(unmarked, '.');
        if (!CLocaleNumber(unmarked))
            return {NumberProblem::kNotANumber};
        if (groupSpaces || GroupsThousands(trimmed, marks))
            return {NumberProblem::kGroupSeparators};
        return {NumberProblem::kTwoMarks};
    }
    const std::optional<double> value = CLocaleNumber(cText);
    if (!value)
        return {NumberProblem::kNotANumber};
    return {NumberProblem::kNone, *value};
}

std::optional<double> ParseLocaleNumber(std::u16string_view text, char16_t decimalMark)
{
    const NumberReading reading = ReadNumber(text, decimalMark);
    if (reading.problem != NumberProblem::kNone)
        return std::nullopt;
    return reading.value;
}

}  // namespace nox::text

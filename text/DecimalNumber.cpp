#include "text/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace nox::text {
namespace {

// Decimal exponents (position of the decimal point from the left of the
// digits) beyond which a double overflows or underflows to zero.
constexpr long kLargestMagnitude = 310;
constexpr long kSmallestMagnitude = -330;

// Exponents are read up to this size; any larger one is out of a double's
// range whatever the digits, and stays so.
constexpr int kLargestExponentRead = 100000;
constexpr int kDecimalBase = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "e12", "E-3", "e+4" at text[at]; its length and value, or nothing.
struct ExponentPart {
    std::size_t length;
    int value;
};

std::optional<ExponentPart> ReadExponent(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    if (end >= text.size() || (text[end] != 'e' && text[end] != 'E'))
        return std::nullopt;
    ++end;
    bool negative = false;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    // An e without a digit after it is no exponent and stays in the rest of the text: "5em" takes
    // one character and leaves "em".
    if (end >= text.size() || !IsDigit(text[end]))
        return std::nullopt;
    int value = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end) {
        // Capped at each digit, so the product never passes 1,000,009 and a long row of digits
        // cannot overflow the int.
        value = std::min(kLargestExponentRead, value * kDecimalBase + (text[end] - '0'));
    }
    return ExponentPart{end - at, negative ? -value : value};
}

double SignedZero(bool negative) { return negative ? -0.0 : 0.0; }

}  // namespace

std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text)
{
    DecimalNumber number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }
    bool anyDigit = false;
    bool afterSeparator = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!number.digits.empty() || c != '0')
                number.digits.push_back(c);
            // A leading zero is not kept but still counts here: "0.05" gives the digit "5" and
            // exponent -2.
            if (afterSeparator)
                --number.exponent;
        } else if ((c == '.' || c == ',') && !afterSeparator) {
            afterSeparator = true;
        } else {
            // A second separator ends the number too, so "1.234,5" stops before the comma.
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (const auto exponent = ReadExponent(text, at)) {
        number.exponent += exponent->value;
        at += exponent->length;
    }
    return DecimalPrefix{number, at};
}

std::optional<double> ToDouble(const DecimalNumber& number, int shift)
{
    if (number.digits.empty())
        return SignedZero(number.negative);
    const long exponent = static_cast<long>(number.exponent) + shift;
    // The first digit is not zero, so the value lies below 10^magnitude and at or above a tenth of
    // that.
    const long magnitude = static_cast<long>(number.digits.size()) + exponent;
    if (magnitude > kLargestMagnitude)
        return std::nullopt;
    if (magnitude < kSmallestMagnitude)
        return SignedZero(number.negative);

    const std::string text =
        (number.negative ? "-" : "") + number.digits + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error and leaves value
        // untouched; the magnitude tells which it was.
        if (magnitude > 0)
            return std::nullopt;
        return SignedZero(number.negative);
    }
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace nox::text

#include "tools/nox-lookup/DecimalNumber.h"

#include <charconv>
#include <system_error>

namespace lookup {
namespace {

// Decimal exponents (position of the decimal point from the left of the
// digits) beyond which a double overflows or underflows to zero.
constexpr long kLargestMagnitude = 310;
constexpr long kSmallestMagnitude = -330;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double SignedZero(bool negative) { return negative ? -0.0 : 0.0; }

}  // namespace

std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text) {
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
            if (!number.digits.empty() || c != '0') number.digits.push_back(c);
            if (afterSeparator) --number.exponent;
        } else if ((c == '.' || c == ',') && !afterSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    // A sign or a separator alone is no number, while .5 and 5. are.
    if (!anyDigit) return std::nullopt;
    return DecimalPrefix{number, at};
}

std::optional<double> ToDouble(const DecimalNumber& number, int shift) {
    if (number.digits.empty()) return SignedZero(number.negative);
    const long exponent = static_cast<long>(number.exponent) + shift;
    const long magnitude = static_cast<long>(number.digits.size()) + exponent;
    if (magnitude > kLargestMagnitude) return std::nullopt;
    if (magnitude < kSmallestMagnitude) return SignedZero(number.negative);

    const std::string text =
        (number.negative ? "-" : "") + number.digits + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same error, and the magnitude tells
        // them apart: 2e308 has 309 and is refused, 1e-326 has -325 and becomes zero.
        if (magnitude > 0) return std::nullopt;
        return SignedZero(number.negative);
    }
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace lookup

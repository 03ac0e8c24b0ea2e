// Decimal numbers read exactly from their text, so that a change of unit is a
// shift of the decimal point rather than a binary multiplication
// (0.81 m is then exactly 810 mm).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nox::text {

struct DecimalNumber {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros; empty for zero
    int exponent = 0;    // the value is digits x 10^exponent
};

struct DecimalPrefix {
    DecimalNumber number;
    std::size_t length;  // characters of the text it took
};

// Reads [+|-] digits [('.'|',') digits] [e [+|-] digits] from the start of
// text, with a point or a comma as the decimal separator; nothing when there is
// no digit before the exponent.
std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text);

// The double nearest to number x 10^shift; nothing when it is beyond the
// largest double. Values below the smallest double become zero.
std::optional<double> ToDouble(const DecimalNumber& number, int shift);

}  // namespace nox::text

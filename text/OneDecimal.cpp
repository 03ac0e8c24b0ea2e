#include "text/OneDecimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace nox::text {

namespace {

// The longest fixed form of a double: 309 integer digits, or 0. and 1074 fraction digits.
constexpr std::size_t kLongestFixedText = 1100;

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::u16string OneDecimal(double value, char16_t decimalMark)
{
    if (std::isnan(value))
        return u"nan";
    if (std::isinf(value))
        return value < 0 ? u"-inf" : u"inf";

    std::array<char, kLongestFixedText> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(),
                                            std::fabs(value), std::chars_format::fixed);
    const std::string_view shortest(text.data(), end - text.data());
    const std::size_t point = shortest.find('.');
    const std::string_view whole = shortest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : shortest.substr(point + 1);

    // Whole part and first decimal as one number of tenths, rounded on the second decimal.
    std::string tenths(whole);
    tenths += fraction.empty() ? '0' : fraction[0];
    if (fraction.size() > 1 && fraction[1] >= '5')
        Increment(tenths);

    const bool zero = tenths.find_first_not_of('0') == std::string::npos;
    std::u16string result;
    if (value < 0 && !zero)
        result += u'-';
    result.append(tenths.begin(), tenths.end() - 1);
    result += decimalMark;
    result += static_cast<char16_t>(tenths.back());
    return result;
}

}  // namespace nox::text

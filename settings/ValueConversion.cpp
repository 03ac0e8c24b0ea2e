#include "settings/ValueConversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "settings/CaseFold.h"

namespace nox::settings {
namespace {

constexpr const char* kTrueText = "True";
constexpr const char* kFalseText = "False";
constexpr double kTrueNumber = -1.0;  // a boolean true as a number is all bits set
// Ample: the shortest exact form of a double takes at most 24 characters, as in
// -2.2250738585072014e-308.
constexpr std::size_t kNumberTextCapacity = 64;

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A number written in text: optional sign, digits, decimal point, exponent.
std::optional<double> ParseNumber(std::string_view text)
{
    text = TrimSpaces(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double number = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::general);
    // The whole text must be used up: "12abc" stops at "a" and is refused. The finite check is
    // needed because std::from_chars also reads "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

template <typename Integer> std::optional<Integer> RoundToInteger(const Value& value)
{
    const std::optional<double> number = ToDouble(value);
    if (!number)
        return std::nullopt;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(*number);
    // Checked after rounding and before the cast, which would be undefined out of range. For 16
    // bits, 32767.4 rounds to 32767 and fits, while 32767.5 rounds to 32768 and does not. A NaN
    // fails both comparisons, hence the negated form.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Integer>::min())
          && rounded <= static_cast<double>(std::numeric_limits<Integer>::max()))) {
        return std::nullopt;  // out of range, or not a number
    }
    return static_cast<Integer>(rounded);
}

}  // namespace

std::optional<std::string> ToText(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? kTrueText : kFalseText;
    if (const auto* small = std::get_if<std::int16_t>(&value))
        return std::to_string(*small);
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return std::to_string(*whole);
    std::array<char, kNumberTextCapacity> buffer{};
    // Without a format, std::to_chars writes the shortest text that reads back as the same double,
    // whatever the locale: 2.0 becomes "2".
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<double>(value));
    if (error != std::errc{})
        return std::nullopt;
    return std::string(buffer.data(), end);
}

std::optional<bool> ToBool(const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Other text falls through to the number test: "0" is false, "2" is true, and "yes"
        // converts to nothing.
        const std::string upper = AsciiUpper(TrimSpaces(*text));
        if (upper == AsciiUpper(kTrueText))
            return true;
        if (upper == AsciiUpper(kFalseText))
            return false;
    }
    const std::optional<double> number = ToDouble(value);
    if (!number || std::isnan(*number))
        return std::nullopt;
    return *number != 0.0;
}

std::optional<std::int16_t> ToInt16(const Value& value)
{
    return RoundToInteger<std::int16_t>(value);
}

std::optional<std::int32_t> ToInt32(const Value& value)
{
    return RoundToInteger<std::int32_t>(value);
}

std::optional<double> ToDouble(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return ParseNumber(*text);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? kTrueNumber : 0.0;
    if (const auto* small = std::get_if<std::int16_t>(&value))
        return *small;
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return *whole;
    // Only double is left here. An alternative added to Value needs its own branch above, or
    // std::get throws; the same holds for ToText.
    return std::get<double>(value);
}

bool StoreAs(Value& field, const Value& value)
{
    // held refers to the alternative inside field, so assigning to it changes the content but not
    // the type. An int16 field offered 70000 stays unchanged and the result is false.
    return std::visit(
        [&value](auto& held) {
            using Field = std::decay_t<decltype(held)>;
            // Stays empty for a type without a branch below, so a new alternative would be refused
            // until it gets one.
            std::optional<Field> converted;
            if constexpr (std::is_same_v<Field, std::string>)
                converted = ToText(value);
            if constexpr (std::is_same_v<Field, bool>)
                converted = ToBool(value);
            if constexpr (std::is_same_v<Field, std::int16_t>)
                converted = ToInt16(value);
            if constexpr (std::is_same_v<Field, std::int32_t>)
                converted = ToInt32(value);
            if constexpr (std::is_same_v<Field, double>)
                converted = ToDouble(value);
            if (!converted)
                return false;
            held = std::move(*converted);
            return true;
        },
        field);
}

}  // namespace nox::settings

/*
 * Formats numbers as text for the reports, each function choosing exact or rounded digits to suit
 * its value.
 */
#include "tools/nox-lookup/NumberText.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "ruler/Units.h"

namespace nox::lookup {
namespace {

constexpr std::size_t kNumberBufferChars = 64;
constexpr int kDifferenceDecimals = 5;

}  // namespace

std::string MillimetreText(double mm)
{
    std::array<char, kNumberBufferChars> buffer{};
    // Without a precision, to_chars writes the shortest text that round-trips, at most 24
    // characters for a double, so the buffer has ample room.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), mm);
    return std::string(buffer.data(), result.ptr);
}

std::string CentimetreText(std::int64_t mm)
{
    // The sign is written apart because the division drops it for small values: -3 has 0 whole
    // centimetres and must give "-0.3".
    const std::string sign = mm < 0 ? "-" : "";
    // Negating as unsigned also works for the lowest int64_t, whose positive value would overflow
    // the signed type.
    const std::uint64_t magnitude = mm < 0 ? 0 - static_cast<std::uint64_t>(mm) : mm;
    return sign + std::to_string(magnitude / ruler::kMmPerCm) + "."
           + std::to_string(magnitude % ruler::kMmPerCm);
}

std::string DifferenceText(double mm)
{
    std::array<char, kNumberBufferChars> buffer{};
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%+.*f", kDifferenceDecimals, mm);
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    // Erasing stops at the point, so zeros of the whole part survive: "+10.00000" becomes "+10."
    // and then "+10", while "-0.70000" becomes "-0.7".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// A cycle is a whole number of millimetres.
std::string RulerNumberText(double rulerLength)
{
    return std::to_string(static_cast<std::int64_t>(rulerLength));
}

std::string RulerNameText(double rulerLength)
{
    return CentimetreText(static_cast<std::int64_t>(rulerLength)) + " cm";
}

}  // namespace nox::lookup

#include "text/LengthText.h"

#include <array>
#include <vector>

#include "text/DecimalNumber.h"
#include "text/EscapedText.h"

namespace nox::text {
namespace {

// Units are changed by moving the decimal point: a centimetre is 10^1 mm.
constexpr int kCentimetreShift = 1;
constexpr int kMetreShift = 3;

struct Unit {
    std::string_view name;
    int millimetreShift;  // the unit is 10^shift millimetres
};

constexpr std::array<Unit, 4> kUnits{{
    {"", kCentimetreShift},  // centimetres when no unit is given
    {"mm", 0},
    {"cm", kCentimetreShift},
    {"m", kMetreShift},
}};

// Only the space character is trimmed: a tab before the number makes the text no length, and one
// after it an unknown unit.
std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

constexpr std::size_t kMostSizes = 3;  // width, height, depth

// The unit's power of ten, or the default one when the text names none.
std::optional<int> ShiftOfUnit(std::string_view unitName, int defaultShift)
{
    if (unitName.empty())
        return defaultShift;
    for (const Unit& unit : kUnits) {
        // The match is exact, so "MM" is unknown.
        if (unit.name == unitName)
            return unit.millimetreShift;
    }
    return std::nullopt;
}

std::string_view UnitName(std::string_view trimmed, const DecimalPrefix& prefix)
{
    // The length counts from the start of the trimmed text, so this must be the very text the
    // prefix was read from. Of "81.5 cm" it takes 4 characters and leaves "cm".
    return TrimSpaces(trimmed.substr(prefix.length));
}

// The shift of the unit a length names; none when it names none (or is no length).
std::optional<int> UnitShift(std::string_view text)
{
    const std::string_view trimmed = TrimSpaces(text);
    const auto prefix = ReadDecimalPrefix(trimmed);
    if (!prefix || UnitName(trimmed, *prefix).empty())
        return std::nullopt;
    // An unknown unit gives nothing here; ReadLengthIn meets it again and reports it. The default
    // of 0 is not used, as the name is not empty.
    return ShiftOfUnit(UnitName(trimmed, *prefix), 0);
}

LengthReading ReadLengthIn(std::string_view text, int defaultShift)
{
    const std::string_view trimmed = TrimSpaces(text);
    const auto prefix = ReadDecimalPrefix(trimmed);
    if (!prefix)
        return {std::nullopt, QuotedArgument(text) + " is not a length"};

    const std::string_view unitName = UnitName(trimmed, *prefix);
    const std::optional<int> shift = ShiftOfUnit(unitName, defaultShift);
    if (!shift) {
        return {std::nullopt, QuotedArgument(text) + ": unknown unit " + QuotedArgument(unitName)
                                  + " (use mm, cm or m)"};
    }
    const auto millimetres = ToDouble(prefix->number, *shift);
    if (!millimetres)
        return {std::nullopt, QuotedArgument(text) + " is too large a length"};
    return {millimetres, {}};
}

// The parts of "81x212", split at x, X or the multiplication sign.
std::vector<std::string_view> SizeParts(std::string_view text)
{
    constexpr std::string_view kTimes = "\xC3\x97";  // U+00D7 in UTF-8
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character, so that the last part is added even when it is empty:
    // "81x" gives "81" and "".
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t separator = 0;
        if (at < text.size() && (text[at] == 'x' || text[at] == 'X'))
            separator = 1;
        if (text.substr(at).starts_with(kTimes))
            separator = kTimes.size();
        if (at == text.size() || separator > 0) {
            parts.push_back(text.substr(start, at - start));
            if (at == text.size())
                break;
            // The multiplication sign is two bytes long, and the next part must start after both.
            at += separator;
            start = at;
        } else {
            ++at;
        }
    }
    return parts;
}

}  // namespace

LengthReading ReadLength(std::string_view text) { return ReadLengthIn(text, kCentimetreShift); }

LengthReading ReadMillimetres(std::string_view text) { return ReadLengthIn(text, 0); }

SizesReading ReadSizes(std::string_view text)
{
    const std::string notSizes =
        QuotedArgument(text) + " is not a size (lengths joined by x, such as 81x212 or 810x2120mm)";
    const std::vector<std::string_view> parts = SizeParts(text);
    if (parts.empty() || parts.size() > kMostSizes)
        return {{}, notSizes};
    for (const std::string_view part : parts) {
        if (TrimSpaces(part).empty())
            return {{}, notSizes};
    }
    // Only the last part's unit carries over. In "81cmx2120" the last part names none, so it is
    // read in centimetres: 810 mm by 21200 mm.
    const std::optional<int> lastShift = UnitShift(parts.back());
    SizesReading sizes;
    for (const std::string_view part : parts) {
        const LengthReading length = ReadLengthIn(part, lastShift.value_or(kCentimetreShift));
        // One unreadable part refuses the whole text; sizes already read are not returned.
        if (!length.millimetres)
            return {{}, notSizes + ": " + length.error};
        sizes.millimetres.push_back(*length.millimetres);
    }
    return sizes;
}

// A text without a separator, even an empty one, is a single part.
bool HoldsSizeSeparator(std::string_view text) { return SizeParts(text).size() > 1; }

}  // namespace nox::text

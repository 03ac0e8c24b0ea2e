#include "tools/nox-lookup/LengthText.h"

#include <array>

#include "ruler/RulerKinds.h"
#include "ruler/Units.h"
#include "tools/nox-lookup/DecimalNumber.h"
#include "tools/nox-lookup/QuotedArgument.h"

namespace lookup {
namespace {

constexpr int kDecimalBase = 10;

// The exponent of a power of ten: units are changed by moving the decimal point.
constexpr int DecimalShift(int powerOfTen) {
    int shift = 0;
    for (; powerOfTen > 1; powerOfTen /= kDecimalBase) ++shift;
    return shift;
}

constexpr int kCentimetreShift = DecimalShift(ruler::kMmPerCm);

struct Unit {
    std::string_view name;
    int millimetreShift;  // the unit is 10^shift millimetres
};

// Names are compared exactly, so "MM" or "Cm" is an unknown unit.
constexpr std::array<Unit, 4> kUnits{{
    {"", kCentimetreShift},  // centimetres when no unit is given
    {"mm", 0},
    {"cm", kCentimetreShift},
    {"m", 3},
}};

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsRuler(double length) { return ruler::FindRulerKind(length) != nullptr; }

}  // namespace

LengthReading ReadLength(std::string_view text) {
    const std::string_view trimmed = TrimSpaces(text);
    const auto prefix = ReadDecimalPrefix(trimmed);
    if (!prefix) return {std::nullopt, QuotedArgument(text) + " is not a length"};

    const std::string_view unitName = TrimSpaces(trimmed.substr(prefix->length));
    for (const Unit& unit : kUnits) {
        if (unit.name != unitName) continue;
        const auto millimetres = ToDouble(prefix->number, unit.millimetreShift);
        if (!millimetres) return {std::nullopt, QuotedArgument(text) + " is too large a length"};
        return {millimetres, {}};
    }
    return {std::nullopt, QuotedArgument(text) + ": unknown unit " + QuotedArgument(unitName) +
                              " (use mm, cm or m)"};
}

RulerChoice ReadRuler(std::string_view text) {
    const std::string error =
        QuotedArgument(text) + " is not a ruler (use 522, 429 or 388, or 52.2, 42.9 or 38.8)";
    const auto prefix = ReadDecimalPrefix(text);
    if (!prefix || prefix->length != text.size()) return {std::nullopt, error};
    // A ruler named by its length in centimetres is that many tenths of its cycle in mm.
    for (const int shift : {0, kCentimetreShift}) {
        const auto length = ToDouble(prefix->number, shift);
        if (length && IsRuler(*length)) return {length, {}};
    }
    return {std::nullopt, error};
}

}  // namespace lookup

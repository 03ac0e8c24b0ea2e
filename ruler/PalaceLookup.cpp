#include "ruler/PalaceLookup.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace ruler {
namespace {

// Far positions are reduced by whole cycles and then scaled in long double; the
// product of a reduced position (at most 47 significant bits there) and a scale
// (at most 12 more) is exact only with a 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits >= 64);

constexpr double kInt32Low = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32High = std::numeric_limits<std::int32_t>::max();

// The position to the scale's resolution, reduced modulo the scaled cycle, with
// the sign of the position. Positions whose scaled value fits 32 bits take the
// look-up's own integer path; the others the same rounding on their exact
// remainder, so every finite position lands in the cycle where it lies.
std::int32_t ScaledRemainder(const RulerKind& kind, double position) {
    const std::int32_t scaledCycle = static_cast<std::int32_t>(kind.length) * kind.positionScale;
    const double scaled = std::nearbyint(position * kind.positionScale);
    if (scaled >= kInt32Low && scaled <= kInt32High) {
        return static_cast<std::int32_t>(scaled) % scaledCycle;
    }
    const long double reduced = std::fmod(position, kind.length);
    const long double exact = reduced * kind.positionScale;
    return static_cast<std::int32_t>(std::nearbyint(exact)) % scaledCycle;
}

// The quotient by the palace width rounded to the kind's decimal places, in
// units of 1 / quotientFactor palace: 0 up to and including palaces * factor.
std::int32_t RoundedQuotient(const RulerKind& kind, double position) {
    double inCycle = static_cast<double>(ScaledRemainder(kind, position)) / kind.positionScale;
    if (!(inCycle >= 0)) {
        inCycle += kind.length;
    }
    const double quotient = inCycle / kind.PalaceWidth();
    return static_cast<std::int32_t>(std::nearbyint(quotient * kind.quotientFactor));
}

}  // namespace

std::optional<PalacePlace> PlaceAt(double rulerLength, double position) {
    const RulerKind* kind = FindRulerKind(rulerLength);
    if (kind == nullptr || !std::isfinite(position)) {
        return std::nullopt;
    }
    // Sub-divisions are counted from the same rounded quotient, so a palace and
    // its sub-division always agree; a quotient of a whole cycle (a hair short
    // of the next cycle's start) is palace 0 of that cycle.
    const std::int32_t quotient = RoundedQuotient(*kind, position);
    const std::int32_t subdivisionsPerCycle = kind->palaces * kind->subdivisions;
    const std::int32_t subdivision =
        quotient * kind->subdivisions / kind->quotientFactor % subdivisionsPerCycle;
    return PalacePlace{subdivision / kind->subdivisions, subdivision % kind->subdivisions};
}

const std::u16string& PalaceRecordAt(const ScriptQuery& script, double rulerLength,
                                     double position) {
    static const std::u16string none;
    const std::optional<PalacePlace> place = PlaceAt(rulerLength, position);
    if (!place) {
        return none;
    }
    const std::vector<std::u16string>& records = PalaceRecords(rulerLength, script.SelectedScript());
    return place->palace < static_cast<int>(records.size()) ? records[place->palace] : none;
}

}  // namespace ruler

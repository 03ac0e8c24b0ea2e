#include "ruler/PalaceLookup.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

// Far positions are reduced by whole cycles and then scaled in long double; the
// product of a reduced position (at most 47 significant bits there) and a scale
// (at most 12 more) is exact only with a 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits >= 64);

// std::lrint rounds halves to the even neighbour under the default rounding
// mode, as std::nearbyint does; built without errno it is one instruction.
// Scaled positions below this size take the look-up's own 32-bit path.
constexpr double kNarrowLimit = std::numeric_limits<std::int32_t>::max();

// The look-up of one kind, with its numbers as constants so that the integer
// divisions compile to multiplications: it runs for every palace of every draw.
template <std::size_t KindIndex> PalacePlace PlaceOnKind(double position)
{
    constexpr RulerKind kind = kRulerKinds[KindIndex];
    constexpr std::int32_t scaledCycle =
        static_cast<std::int32_t>(kind.length) * kind.positionScale;
    constexpr double palaceWidth = kind.PalaceWidth();

    // The position to the scale's resolution, reduced modulo the scaled cycle.
    // Beyond 32 bits the same rounding is applied to the exact remainder of the
    // position, so every finite position lands in the cycle where it lies.
    std::int32_t remainder = 0;
    const double scaled = position * kind.positionScale;
    if (std::fabs(scaled) < kNarrowLimit) {
        remainder = static_cast<std::int32_t>(std::lrint(scaled)) % scaledCycle;
    } else {
        const long double reduced = std::fmod(position, kind.length);
        remainder =
            static_cast<std::int32_t>(std::lrint(reduced * kind.positionScale)) % scaledCycle;
    }

    double inCycle = static_cast<double>(remainder) / kind.positionScale;
    if (!(inCycle >= 0)) {
        inCycle += kind.length;
    }
    // The quotient by the palace width rounded to the kind's decimal places, in
    // units of 1 / quotientFactor palace: 0 up to and including a whole cycle.
    const double quotient = inCycle / palaceWidth;
    const auto rounded = static_cast<std::int32_t>(std::lrint(quotient * kind.quotientFactor));

    // A whole cycle (a hair short of the next cycle's start) is palace 0 of that
    // cycle. The sub-division comes from the same rounded quotient, so a palace
    // and its sub-division always agree at their common boundaries.
    const std::int32_t palace = rounded / kind.quotientFactor % kind.palaces;
    const std::int32_t subdivision =
        rounded % kind.quotientFactor * kind.subdivisions / kind.quotientFactor;
    return {palace, subdivision};
}

static_assert(kRulerKinds.size() == 3);

PalacePlace PlaceOnKindAt(std::size_t kindIndex, double position)
{
    switch (kindIndex) {
    case 0:
        return PlaceOnKind<0>(position);
    case 1:
        return PlaceOnKind<1>(position);
    default:
        return PlaceOnKind<2>(position);
    }
}

std::optional<std::size_t> KindIndex(double rulerLength)
{
    const RulerKind* kind = FindRulerKind(rulerLength);
    if (kind == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(kind - kRulerKinds.data());
}

using RecordsByScript = std::array<const std::vector<std::u16string>*, kScriptCount>;

// The prepared records of every kind and script, found once.
const std::array<RecordsByScript, kRulerKinds.size()>& Records()
{
    static const std::array<RecordsByScript, kRulerKinds.size()> records = [] {
        std::array<RecordsByScript, kRulerKinds.size()> all{};
        for (std::size_t kind = 0; kind < kRulerKinds.size(); ++kind) {
            for (ScriptIndex script = 0; script < kScriptCount; ++script) {
                all[kind][script] = &PalaceRecords(kRulerKinds[kind].length, script);
            }
        }
        return all;
    }();
    return records;
}

}  // namespace

std::optional<PalacePlace> PlaceAt(double rulerLength, double position)
{
    const std::optional<std::size_t> kind = KindIndex(rulerLength);
    if (!kind || !std::isfinite(position)) {
        return std::nullopt;
    }
    return PlaceOnKindAt(*kind, position);
}

const std::u16string& PalaceRecordAt(const ScriptQuery& script, double rulerLength, double position)
{
    static const std::u16string none;
    const std::optional<std::size_t> kind = KindIndex(rulerLength);
    const ScriptIndex selected = script.SelectedScript();
    if (!kind || !std::isfinite(position) || selected < 0 || selected >= kScriptCount) {
        return none;
    }
    const int palace = PlaceOnKindAt(*kind, position).palace;
    return (*Records()[*kind][selected])[palace];
}

}  // namespace nox::ruler

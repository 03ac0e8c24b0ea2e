/*
 * Judges a position by looking up its palace and reading that palace's verdict, and finds good
 * sizes by stepping through whole millimetres until the same test passes. A fractional position
 * first goes through SearchStartMm, whose result serves as the exclusive start of the search.
 * Nothing is kept between calls.
 */
#include "ruler/GoodSizes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

std::optional<int> NearestWhere(int from, int direction, int minMm, int maxMm,
                                const std::function<bool(int)>& good)
{
    if (direction == 0) {
        return std::nullopt;
    }
    const long long step = direction < 0 ? -1 : 1;
    // 64 bits wide, so stepping past either end of int cannot overflow.
    long long mm = static_cast<long long>(from) + step;
    // A start outside the limits jumps to the nearer one: from 50 upwards with minMm 100, testing
    // begins at 100.
    mm = step > 0 ? std::max<long long>(mm, minMm) : std::min<long long>(mm, maxMm);
    for (; mm >= minMm && mm <= maxMm; mm += step) {
        if (good(static_cast<int>(mm))) {
            return static_cast<int>(mm);
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsGoodAt(double rulerLength, double position)
{
    const std::optional<PalacePlace> place = PlaceAt(rulerLength, position);
    if (!place) {
        return false;
    }
    return IsGoodVerdict(Verdict(PalaceFields(rulerLength, kUnicode, place->palace)));
}

std::optional<int> NearestGoodMillimetre(double rulerLength, int from, int direction, int minMm,
                                         int maxMm)
{
    // Otherwise every millimetre in the range would be tested in vain.
    if (FindRulerKind(rulerLength) == nullptr) {
        return std::nullopt;
    }
    return NearestWhere(from, direction, minMm, maxMm,
                        [rulerLength](int mm) { return IsGoodAt(rulerLength, mm); });
}

int SearchStartMm(double positionMm, int direction)
{
    using Limits = std::numeric_limits<int>;
    const bool below = direction < 0;
    if (std::isnan(positionMm)) {
        return below ? Limits::min() : Limits::max();
    }
    // For 814.8, below gives 815 and tries 814 first; above gives 814 and tries 815.
    const double start = below ? std::ceil(positionMm) : std::floor(positionMm);
    return static_cast<int>(std::clamp(start, double{Limits::min()}, double{Limits::max()}));
}

}  // namespace nox::ruler

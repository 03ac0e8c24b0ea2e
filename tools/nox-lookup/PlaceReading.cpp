#include "tools/nox-lookup/PlaceReading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ruler/GoodSizes.h"
#include "ruler/PalaceTables.h"

namespace nox::lookup {
namespace {

// Every cycle holds a good palace, so the nearest good size is always closer
// than one cycle of the longest ruler; the search looks a little further.
constexpr int kNearestSearchMm = 1000;
constexpr double kNearestLimitMm = std::numeric_limits<int>::max() - 2.0 * kNearestSearchMm;
constexpr int kBelow = -1;
constexpr int kAbove = +1;

// Strictly below or above mm. A non-negative length is
// never given a negative neighbour: there is no size below zero.
std::optional<int> NearestGoodSize(double rulerLength, double mm, int direction)
{
    if (!(std::fabs(mm) < kNearestLimitMm))
        return std::nullopt;
    const int from = ruler::SearchStartMm(mm, direction);
    const int lowest = from - kNearestSearchMm;
    return ruler::NearestGoodMillimetre(rulerLength, from, direction,
                                        mm >= 0 ? std::max(0, lowest) : lowest,
                                        from + kNearestSearchMm);
}

}  // namespace

std::optional<PlaceReading> ReadPlace(const ruler::ScriptQuery& script, double rulerLength,
                                      double mm, bool withNear)
{
    const auto place = ruler::PlaceAt(rulerLength, mm);
    if (!place)
        return std::nullopt;
    PlaceReading reading{rulerLength,
                         *place,
                         ruler::IsGoodAt(rulerLength, mm),
                         &ruler::PalaceRecordAt(script, rulerLength, mm),
                         &ruler::PalaceFields(rulerLength, script.SelectedScript(), place->palace),
                         std::nullopt,
                         std::nullopt,
                         std::nullopt};
    if (withNear && reading.good) {
        reading.run = ruler::GoodRunAt(rulerLength, mm);
    } else if (withNear) {
        reading.goodBelowMm = NearestGoodSize(rulerLength, mm, kBelow);
        reading.goodAboveMm = NearestGoodSize(rulerLength, mm, kAbove);
    }
    return reading;
}

}  // namespace nox::lookup

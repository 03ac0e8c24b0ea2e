#include "tools/nox-lookup/GoodIntervals.h"

#include <cmath>

#include "ruler/GoodSizes.h"
#include "ruler/PalaceLookup.h"

namespace nox::lookup {

std::int64_t FirstMillimetre(const GoodRange& range)
{
    return static_cast<std::int64_t>(std::ceil(range.fromMm));
}

std::int64_t LastMillimetre(const GoodRange& range)
{
    return static_cast<std::int64_t>(std::floor(range.toMm));
}

std::vector<GoodInterval> GoodIntervals(const GoodRange& range)
{
    std::vector<GoodInterval> intervals;
    bool inRun = false;
    const std::int64_t last = LastMillimetre(range);
    for (std::int64_t mm = FirstMillimetre(range); mm <= last; ++mm) {
        const double position = static_cast<double>(mm);
        if (!ruler::IsGoodAt(range.rulerLength, position)) {
            inRun = false;
            continue;
        }
        // A good millimetre lies on a known ruler at a finite position, so it has a place.
        const int palace = ruler::PlaceAt(range.rulerLength, position)->palace;
        if (!inRun)
            intervals.push_back({mm, mm, {}});
        GoodInterval& run = intervals.back();
        run.toMm = mm;
        if (run.palaces.empty() || run.palaces.back() != palace)
            run.palaces.push_back(palace);
        inRun = true;
    }
    return intervals;
}

}  // namespace nox::lookup

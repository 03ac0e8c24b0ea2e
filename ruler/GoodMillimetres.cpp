#include "ruler/GoodMillimetres.h"

#include "ruler/GoodSizes.h"
#include "ruler/PalaceLookup.h"

namespace nox::ruler {
namespace {

// Runs of the millimetres for which good(mm) holds; palace(mm) names the
// palace a good one lies in.
template <typename Good, typename Palace>
std::vector<GoodMillimetreRun> Runs(std::int64_t firstMm, std::int64_t lastMm, Good good,
                                    Palace palace)
{
    std::vector<GoodMillimetreRun> runs;
    bool inRun = false;
    for (std::int64_t mm = firstMm; mm <= lastMm; ++mm) {
        const double position = static_cast<double>(mm);
        if (!good(position)) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.push_back({mm, mm, {}});
        GoodMillimetreRun& run = runs.back();
        run.toMm = mm;
        const int p = palace(position);
        if (run.palaces.empty() || run.palaces.back() != p)
            run.palaces.push_back(p);
        inRun = true;
    }
    return runs;
}

}  // namespace

std::vector<GoodMillimetreRun> GoodMillimetreRuns(double rulerLength, std::int64_t firstMm,
                                                  std::int64_t lastMm)
{
    return Runs(
        firstMm, lastMm, [rulerLength](double mm) { return IsGoodAt(rulerLength, mm); },
        // A good millimetre lies on a known ruler at a finite position, so it has a place.
        [rulerLength](double mm) { return PlaceAt(rulerLength, mm)->palace; });
}

}  // namespace nox::ruler

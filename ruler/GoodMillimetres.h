// The runs of good whole millimetres over a range of lengths on one ruler: the
// table of good sizes builders pin up (AllowedOnAll.h holds those good on all three).
#pragma once

#include <cstdint>
#include <vector>

namespace nox::ruler {

struct GoodMillimetreRun {
    std::int64_t fromMm;       // first good millimetre of the run
    std::int64_t toMm;         // last one, inclusive
    std::vector<int> palaces;  // the palaces the run passes through, in order
};

// Every maximal run of whole millimetres m, firstMm <= m <= lastMm, good on
// the ruler.
std::vector<GoodMillimetreRun> GoodMillimetreRuns(double rulerLength, std::int64_t firstMm,
                                                  std::int64_t lastMm);

}  // namespace nox::ruler

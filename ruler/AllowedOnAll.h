// The whole millimetres a builder can take on every ruler he might hold: good
// on all three rulers at once, and on each at least the margin inside its run.
#pragma once

#include <optional>
#include <vector>

#include "ruler/GoodRun.h"

namespace nox::ruler {

// The ranges of such millimetres from firstMm to lastMm, in increasing order:
// the allowed ranges of the three rulers intersected. The margin is clamped
// to its limits.
std::vector<WholeMmRange> AllowedOnAllRanges(int firstMm, int lastMm, double marginMm);

// The nearest such millimetre strictly below (direction < 0) or strictly above
// (otherwise) millimetre `from`, within [minMm, maxMm]; none when there is none.
std::optional<int> NearestAllowedOnAll(int from, int direction, int minMm, int maxMm,
                                       double marginMm);

}  // namespace nox::ruler

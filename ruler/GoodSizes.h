// Good and bad sizes: the verdict at a position and the nearest good whole
// millimetres around it.
#pragma once

#include <optional>

namespace nox::ruler {

// True when the palace at position (mm) is a good one ("T"); false for a bad
// one, an unknown ruler or a position that is not finite.
bool IsGoodAt(double rulerLength, double position);

// The nearest whole millimetre strictly below (direction -1) or strictly above
// (direction +1) millimetre `from` that is good on the ruler; nothing when
// there is none within [minMm, maxMm].
std::optional<int> NearestGoodMillimetre(double rulerLength, int from, int direction, int minMm,
                                         int maxMm);

// The `from` of a search strictly below (direction < 0) or strictly above
// (otherwise) positionMm, for a position that need not be whole: rounded up
// for a search below, down for one above, so that the position's own
// neighbours are the first millimetres looked at. Positions beyond the range
// of int start at its end; one that is not a number starts at the end towards
// which the search goes, where it finds nothing.
int SearchStartMm(double positionMm, int direction);

}  // namespace nox::ruler

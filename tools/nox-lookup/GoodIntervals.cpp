/*
 * Narrows a range to the whole millimetres inside it, so 10.2 to 15.9 becomes 11 to 15, and has
 * the ruler model find the good runs between those ends.
 */
#include "tools/nox-lookup/GoodIntervals.h"

#include <cmath>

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
    return ruler::GoodMillimetreRuns(range.rulerLength, FirstMillimetre(range),
                                     LastMillimetre(range));
}

}  // namespace nox::lookup

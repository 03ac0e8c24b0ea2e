// The runs of good whole millimetres of a ruler over a range: the quick
// reference table builders print.
#pragma once

#include <cstdint>
#include <vector>

#include "ruler/GoodMillimetres.h"
#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {

using GoodInterval = ruler::GoodMillimetreRun;

// The first and last whole millimetre of a range: from rounded up, to rounded down.
std::int64_t FirstMillimetre(const GoodRange& range);
std::int64_t LastMillimetre(const GoodRange& range);

// Every maximal run of good whole millimetres m, from <= m <= to.
std::vector<GoodInterval> GoodIntervals(const GoodRange& range);

}  // namespace nox::lookup

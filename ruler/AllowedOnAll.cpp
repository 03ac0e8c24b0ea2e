#include "ruler/AllowedOnAll.h"

#include <algorithm>
#include <cstdint>

#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

// The millimetres in both lists, each sorted and without overlaps.
std::vector<WholeMmRange> Intersected(const std::vector<WholeMmRange>& a,
                                      const std::vector<WholeMmRange>& b)
{
    std::vector<WholeMmRange> both;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const int first = std::max(a[i].first, b[j].first);
        const int last = std::min(a[i].last, b[j].last);
        if (first <= last)
            both.push_back({first, last});
        // The range that ends first meets nothing further in the other list.
        if (a[i].last < b[j].last)
            ++i;
        else
            ++j;
    }
    return both;
}

// A search looks at this many millimetres at a time, so that a near answer
// costs little however far the search may go.
constexpr std::int64_t kSearchStepMm = 4'000;

// The allowed millimetres repeat with a period of the three cycles' least
// common multiple (all three are whole millimetres long): a search that
// finds nothing in one period finds nothing at all.
constexpr std::int64_t kCommonPeriodMm = 14'481'324;
static_assert(kCommonPeriodMm % 522 == 0 && kCommonPeriodMm % 429 == 0
              && kCommonPeriodMm % 388 == 0);

}  // namespace

std::vector<WholeMmRange> AllowedOnAllRanges(int firstMm, int lastMm, double marginMm)
{
    std::vector<WholeMmRange> all;
    bool firstRuler = true;
    for (const RulerKind& kind : kRulerKinds) {
        std::vector<WholeMmRange> ranges = AllowedRanges(kind.length, firstMm, lastMm, marginMm);
        all = firstRuler ? std::move(ranges) : Intersected(all, ranges);
        firstRuler = false;
    }
    return all;
}

std::optional<int> NearestAllowedOnAll(int from, int direction, int minMm, int maxMm,
                                       double marginMm)
{
    // Nothing allowed lies under zero or beyond the checked lengths.
    const std::int64_t lowest = std::max<std::int64_t>(minMm, 0);
    const auto highest =
        std::min<std::int64_t>(maxMm, static_cast<std::int64_t>(kLongestCheckedMm));
    if (direction == 0)
        return std::nullopt;
    const bool below = direction < 0;
    std::int64_t start = below ? std::min<std::int64_t>(std::int64_t{from} - 1, highest)
                               : std::max<std::int64_t>(std::int64_t{from} + 1, lowest);
    for (std::int64_t searched = 0;
         start >= lowest && start <= highest && searched <= kCommonPeriodMm;
         searched += kSearchStepMm) {
        const std::int64_t end = below ? std::max(start - kSearchStepMm + 1, lowest)
                                       : std::min(start + kSearchStepMm - 1, highest);
        const std::vector<WholeMmRange> found =
            AllowedOnAllRanges(static_cast<int>(std::min(start, end)),
                               static_cast<int>(std::max(start, end)), marginMm);
        if (!found.empty())
            return below ? found.back().last : found.front().first;
        start = below ? end - 1 : end + 1;
    }
    return std::nullopt;
}

}  // namespace nox::ruler

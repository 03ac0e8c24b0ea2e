// The runs of good whole millimetres, against a millimetre-by-millimetre scan.
#include "ruler/GoodMillimetres.h"

#include <gtest/gtest.h>

#include "ruler/AllowedOnAll.h"
#include "ruler/GoodSizes.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

// Judges one position by the look-up alone, with no margin and without AllowedOnAllRanges, so the
// scan below is a separate answer to compare the runs with.
bool GoodOnAll(double mm)
{
    for (const RulerKind& kind : kRulerKinds) {
        if (!IsGoodAt(kind.length, mm))
            return false;
    }
    return true;
}

// Both ends belong to the range. In {100, 99} first is past last: the scan loop does not run, and
// the runs must then be empty.
struct RangeCase {
    std::int64_t first, last;
};

class GoodOnAllRunsScan : public testing::TestWithParam<RangeCase> {};

// Without a margin the ranges good on all three are maximal, ordered, within
// the range, and cover every good millimetre.
TEST_P(GoodOnAllRunsScan, CoverExactlyTheMillimetresGoodOnEveryRuler)
{
    const RangeCase& c = GetParam();
    const std::vector<WholeMmRange> runs =
        AllowedOnAllRanges(static_cast<int>(c.first), static_cast<int>(c.last), 0);
    std::size_t next = 0;
    for (std::int64_t mm = c.first; mm <= c.last; ++mm) {
        // next is the first run not yet passed, so one forward pass is enough, provided the runs
        // are ascending and do not overlap.
        const bool inRun = next < runs.size() && mm >= runs[next].first && mm <= runs[next].last;
        EXPECT_EQ(inRun, GoodOnAll(static_cast<double>(mm))) << mm;
        if (next < runs.size() && mm == runs[next].last) {
            // A run that ends at c.last may be cut by the range, as 805 to 814 is, so the
            // millimetre after it is not judged.
            if (mm < c.last)
                EXPECT_FALSE(GoodOnAll(static_cast<double>(mm + 1)));
            ++next;
        }
    }
    // A run out of order or outside the range is not passed by the loop and shows up here.
    EXPECT_EQ(next, runs.size());
}

INSTANTIATE_TEST_SUITE_P(Ranges, GoodOnAllRunsScan,
                         testing::Values(RangeCase{0, 3000}, RangeCase{805, 814},
                                         RangeCase{100, 99}, RangeCase{14000, 15000}));

TEST(GoodMillimetreRuns, NamePalacesInTheirOrder)
{
    const std::vector<GoodMillimetreRun> runs = GoodMillimetreRuns(522, 0, 400);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].fromMm, 0);
    for (const GoodMillimetreRun& run : runs) {
        EXPECT_FALSE(run.palaces.empty());
        EXPECT_TRUE(IsGoodAt(522, static_cast<double>(run.fromMm)));
        EXPECT_TRUE(IsGoodAt(522, static_cast<double>(run.toMm)));
        if (run.fromMm > 0)
            EXPECT_FALSE(IsGoodAt(522, static_cast<double>(run.fromMm - 1)));
    }
}

}  // namespace
}  // namespace nox::ruler

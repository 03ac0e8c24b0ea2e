#include "ruler/AllowedOnAll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "ruler/GoodSizes.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

using Ranges = std::vector<WholeMmRange>;

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// A whole millimetre at least the margin inside a run of one ruler, worked
// out in integers on its own: every palace that the stretch from mm - margin
// to mm + margin touches is good (the stretch may end on the run's upper
// edge). Lengths are counted in 1 / (20 × palaces) mm, which makes the
// palace edges and the margins tested (multiples of 0.05 mm) whole.
bool AllowedOnRuler(const RulerKind& kind, int mm, double marginMm)
{
    const std::int64_t perMm = 20 * std::int64_t{kind.palaces};
    const std::int64_t width = 20 * static_cast<std::int64_t>(kind.length);
    const std::int64_t at = mm * perMm;
    const auto margin = static_cast<std::int64_t>(std::llround(marginMm * perMm));
    const std::int64_t first = FloorDivide(at - margin, width);
    const std::int64_t last =
        std::max(FloorDivide(at, width), -FloorDivide(-(at + margin), width) - 1);
    for (std::int64_t palace = first; palace <= last; ++palace) {
        // The middle of a palace is far from the look-up's rounding.
        if (!IsGoodAt(kind.length, (static_cast<double>(palace) + 0.5) * kind.PalaceWidth()))
            return false;
    }
    return true;
}

bool AllowedOnAll(int mm, double marginMm)
{
    for (const RulerKind& kind : kRulerKinds) {
        if (!AllowedOnRuler(kind, mm, marginMm))
            return false;
    }
    return true;
}

constexpr int kScannedMm = 15'000;

class AllowedOnAllScan : public ::testing::TestWithParam<double> {};

// The runs intersected cover exactly the millimetres a scan finds, and the
// nearest one either way of a millimetre is the scan's.
TEST_P(AllowedOnAllScan, AgreesWithAMillimetreScan)
{
    const double margin = GetParam();
    std::vector<bool> allowed;
    Ranges scanned;
    for (int mm = 0; mm <= kScannedMm; ++mm) {
        allowed.push_back(AllowedOnAll(mm, margin));
        if (!allowed.back())
            continue;
        if (!scanned.empty() && scanned.back().last == mm - 1)
            scanned.back().last = mm;
        else
            scanned.push_back({mm, mm});
    }
    EXPECT_EQ(AllowedOnAllRanges(0, kScannedMm, margin), scanned);
    ASSERT_FALSE(scanned.empty());

    std::optional<int> below;
    for (int mm = 0; mm <= kScannedMm; ++mm) {
        SCOPED_TRACE(::testing::Message() << mm << " mm, margin " << margin);
        EXPECT_EQ(NearestAllowedOnAll(mm, -1, 0, kScannedMm, margin), below);
        if (allowed[mm])
            below = mm;
    }
    std::optional<int> above;
    for (int mm = kScannedMm; mm >= 0; --mm) {
        SCOPED_TRACE(::testing::Message() << mm << " mm, margin " << margin);
        EXPECT_EQ(NearestAllowedOnAll(mm, +1, 0, kScannedMm, margin), above);
        if (allowed[mm])
            above = mm;
    }
}

INSTANTIATE_TEST_SUITE_P(Margins, AllowedOnAllScan, ::testing::Values(0.0, 2.5, 5.0, 10.0));

// With the mason's 5 mm nothing near the favourite door width is good on all
// three: the nearest sizes are 333 mm below it and 243 mm above.
TEST(AllowedOnAllRanges, NoneNearTheDoorWidthWithFiveMillimetres)
{
    EXPECT_EQ(AllowedOnAllRanges(700, 1000, 5), Ranges{});
    EXPECT_EQ(AllowedOnAllRanges(700, 1300, 5), (Ranges{{1053, 1081}, {1247, 1275}}));
    EXPECT_EQ(AllowedOnAllRanges(300, 810, 5), (Ranges{{471, 477}}));
    EXPECT_EQ(NearestAllowedOnAll(810, +1, 0, kScannedMm, 5), 1053);
    EXPECT_EQ(NearestAllowedOnAll(810, -1, 0, kScannedMm, 5), 477);
    // Without a margin 810 itself is good on all three.
    EXPECT_EQ(AllowedOnAllRanges(805, 814, 0), (Ranges{{805, 814}}));
}

TEST(AllowedOnAllRanges, ClipsToTheRangeAndRefusesAnEmptyOne)
{
    EXPECT_EQ(AllowedOnAllRanges(1060, 1070, 5), (Ranges{{1060, 1070}}));
    EXPECT_EQ(AllowedOnAllRanges(1081, 1247, 5), (Ranges{{1081, 1081}, {1247, 1247}}));
    EXPECT_EQ(AllowedOnAllRanges(1000, 999, 5), Ranges{});
    // Nothing under zero, however far below the range begins.
    EXPECT_EQ(AllowedOnAllRanges(-100, 10, 0), (Ranges{{0, 10}}));
}

TEST(NearestAllowedOnAll, FindsNothingWhereNothingIs)
{
    EXPECT_EQ(NearestAllowedOnAll(810, 0, 0, kScannedMm, 5), std::nullopt);
    EXPECT_EQ(NearestAllowedOnAll(810, +1, 0, 1000, 5), std::nullopt);
    EXPECT_EQ(NearestAllowedOnAll(470, -1, 228, kScannedMm, 5), std::nullopt);
    // No run of 38.8 is 100 mm wide, so with 50 mm none anywhere.
    EXPECT_EQ(NearestAllowedOnAll(0, +1, 0, INT_MAX, 50), std::nullopt);
    EXPECT_EQ(NearestAllowedOnAll(INT_MAX, +1, 0, INT_MAX, 0), std::nullopt);
    EXPECT_EQ(NearestAllowedOnAll(INT_MIN, -1, INT_MIN, INT_MAX, 0), std::nullopt);
}

}  // namespace
}  // namespace nox::ruler

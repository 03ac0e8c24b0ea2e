#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ruler/GoodRun.h"
#include "ruler/GoodSizes.h"
#include "ruler/PalaceLookup.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

using Range = std::optional<WholeMmRange>;
using Mm = std::optional<int>;

// Distances are to the exact edges (k × palace width), to a millionth of a millimetre.
constexpr double kEdgeSlack = 1e-6;

struct LengthCase {
    double ruler;
    double lengthMm;
    double marginMm;
    SizeVerdict verdict;
    double toLower;  // ignored when bad
    double toUpper;
    Range allowed;
    Mm below;
    Mm above;
};

constexpr auto kGood = SizeVerdict::kGood;
constexpr auto kNear = SizeVerdict::kNear;
constexpr auto kBad = SizeVerdict::kBad;
constexpr Range kNoRange = std::nullopt;
constexpr Mm kNone = std::nullopt;

// Runs: 52.2: palaces 7-0 and 3-4 (130.5 mm each); 42.9: 7-0 and 3-4
// (107.25 mm); 38.8: 9-0 and 4-5 (77.6 mm), 2 and 7 (38.8 mm).
TEST(CheckLength, RunsDistancesVerdictsRangesAndNearestSizes)
{
    const LengthCase cases[] = {
        // Around zero: the run of palaces 7 and 0 reaches below it; nothing is under zero.
        {522, 0, 5, kGood, 65.25, 65.25, WholeMmRange{0, 60}, kNone, kNone},
        {522, 0, 50, kGood, 65.25, 65.25, WholeMmRange{0, 15}, kNone, kNone},
        {522, 20, 50, kNear, 85.25, 45.25, WholeMmRange{0, 15}, 15, 246},
        {522, 70, 5, kBad, 0, 0, kNoRange, 60, 201},
        {522, 70, 50, kBad, 0, 0, kNoRange, 15, 246},
        {429, 60, 50, kBad, 0, 0, kNoRange, 3, 211},
        {388, 0.5, 5, kGood, 39.3, 38.3, WholeMmRange{0, 33}, kNone, kNone},
        {388, 40, 5, kBad, 0, 0, kNoRange, 33, 83},
        {388, 40, 50, kBad, 0, 0, kNoRange, kNone, kNone},  // no run of 38.8 is 100 mm wide
        // At palace edges.
        {522, 65, 0, kGood, 130.25, 0.25, WholeMmRange{0, 65}, kNone, kNone},
        {522, 65.2, 5, kNear, 130.45, 0.05, WholeMmRange{0, 60}, 60, 201},
        {522, 65.25, 0, kBad, 0, 0, kNoRange, 65, 196},
        {429, 53.6249, 0, kGood, 107.2499, 0.0001, WholeMmRange{0, 53}, kNone, kNone},
        {429, 53.625, 0, kBad, 0, 0, kNoRange, 53, 161},
        {429, 150, 5, kBad, 0, 0, kNoRange, 48, 166},  // the 150 mm riser
        {388, 100, 50, kNear, 22.4, 16.4, kNoRange, kNone, kNone},
        // Across the cycle's end.
        {522, 521, 5, kGood, 64.25, 66.25, WholeMmRange{462, 582}, kNone, kNone},
        {522, 522, 5, kGood, 65.25, 65.25, WholeMmRange{462, 582}, kNone, kNone},
        {522, 587.5, 0, kBad, 0, 0, kNoRange, 587, 718},
        {522, 587.5, 5, kBad, 0, 0, kNoRange, 582, 723},
        {522, 587.5, 50, kBad, 0, 0, kNoRange, 537, 768},
        {429, 429, 5, kGood, 53.625, 53.625, WholeMmRange{381, 477}, kNone, kNone},
        {388, 388, 5, kGood, 38.8, 38.8, WholeMmRange{355, 421}, kNone, kNone},
        // The favourite door width: 5.6 mm inside 42.9's run, 4.8 mm inside 38.8's.
        {429, 810, 5, kGood, 5.625, 101.625, WholeMmRange{810, 906}, kNone, kNone},
        {429, 810, 50, kNear, 5.625, 101.625, WholeMmRange{855, 861}, 647, 855},
        {388, 810, 0, kGood, 72.8, 4.8, WholeMmRange{738, 814}, kNone, kNone},
        {388, 810, 5, kNear, 72.8, 4.8, WholeMmRange{743, 809}, 809, 859},
        // Exactly one margin inside a run is good at either end of it: the
        // run 717.75-848.25 of 52.2 and 737.2-814.8 of 38.8.
        {522, 722.75, 5, kGood, 5, 125.5, WholeMmRange{723, 843}, kNone, kNone},
        {522, 843.25, 5, kGood, 125.5, 5, WholeMmRange{723, 843}, kNone, kNone},
        {522, 843.26, 5, kNear, 125.51, 4.99, WholeMmRange{723, 843}, 843, 984},
        {388, 810, 4.8, kGood, 72.8, 4.8, WholeMmRange{742, 810}, kNone, kNone},
        {388, 742, 4.8, kGood, 4.8, 72.8, WholeMmRange{742, 810}, kNone, kNone},
        // Half a tenth from either edge reads the same at both.
        {522, 65.2, 0, kGood, 130.45, 0.05, WholeMmRange{0, 65}, kNone, kNone},
        {522, -65.2, 0, kGood, 0.05, 130.45, WholeMmRange{0, 65}, kNone, kNone},
        // The altar height 1.6 mm past an edge of 38.8.
        {388, 1670, 5, kBad, 0, 0, kNoRange, 1663, 1713},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.ruler << " ruler, " << c.lengthMm << " mm, margin " << c.marginMm);
        const std::optional<LengthCheck> check = CheckLength(c.ruler, c.lengthMm, c.marginMm);
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->verdict, c.verdict);
        EXPECT_EQ(check->run.has_value(), c.verdict != kBad);
        ASSERT_EQ(check->distances.has_value(), c.verdict != kBad);
        if (check->distances) {
            EXPECT_NEAR(check->distances->toLowerMm, c.toLower, kEdgeSlack);
            EXPECT_NEAR(check->distances->toUpperMm, c.toUpper, kEdgeSlack);
        }
        EXPECT_EQ(check->allowed, c.allowed);
        EXPECT_EQ(check->nearestBelow, c.below);
        EXPECT_EQ(check->nearestAbove, c.above);
    }
}

TEST(CheckLength, GivesTheRunAcrossTheCyclesEnd)
{
    // Palace 7 of the first cycle and palace 0 of the second.
    const std::optional<GoodRun> run = GoodRunAt(522, 500);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->firstPalace, 7);
    EXPECT_EQ(run->palaceCount, 2);
    EXPECT_NEAR(run->lowerEdgeMm, 456.75, kEdgeSlack);
    EXPECT_NEAR(run->upperEdgeMm, 587.25, kEdgeSlack);
    // A single good palace between two bad ones.
    const std::optional<GoodRun> single = GoodRunAt(388, 300);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->firstPalace, 7);
    EXPECT_EQ(single->palaceCount, 1);
    EXPECT_FALSE(GoodRunAt(388, 250).has_value());
}

// The ends shown are the first and last tenths inside the run: the edges
// rounded to a tenth would be outside it at 717.75 and 814.8.
TEST(ShownRun, BothEndsAreInTheRun)
{
    struct Case {
        double ruler;
        double lengthMm;
        double first;
        double last;
    };
    const Case cases[] = {
        {522, 810, 717.8, 848.2},       {522, 1550, 1500.8, 1631.2}, {429, 810, 804.4, 911.6},
        {388, 810, 737.2, 814.7},       {388, 0, -38.8, 38.7},       {522, 0, -65.2, 65.2},
        {429, 12000, 11958.4, 12065.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ruler << " ruler, " << c.lengthMm << " mm");
        const std::optional<GoodRun> run = GoodRunAt(c.ruler, c.lengthMm);
        ASSERT_TRUE(run.has_value());
        const TenthRange shown = ShownRun(*run);
        EXPECT_DOUBLE_EQ(shown.first, c.first);
        EXPECT_DOUBLE_EQ(shown.last, c.last);
        EXPECT_TRUE(IsGoodAt(c.ruler, shown.first));
        EXPECT_TRUE(IsGoodAt(c.ruler, shown.last));
        EXPECT_FALSE(IsGoodAt(c.ruler, shown.first - 0.1));
        EXPECT_FALSE(IsGoodAt(c.ruler, shown.last + 0.1));
    }
}

TEST(CheckLength, RefusesWhatItCannotCheck)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double length : {kNan, kInfinity, -kInfinity, 2e9, -2e9}) {
        EXPECT_FALSE(CheckLength(522, length, 5).has_value()) << length;
        EXPECT_FALSE(GoodRunAt(522, length).has_value()) << length;
        EXPECT_FALSE(NearestAllowedMm(522, length, +1, 5).has_value()) << length;
    }
    EXPECT_FALSE(CheckLength(500, 810, 5).has_value());
    EXPECT_TRUE(CheckLength(522, kLongestCheckedMm, 5).has_value());
}

TEST(MarginWithinLimits, ClampsToZeroAndFiftyMillimetres)
{
    EXPECT_EQ(MarginWithinLimits(5), 5);
    EXPECT_EQ(MarginWithinLimits(0), 0);
    EXPECT_EQ(MarginWithinLimits(50), 50);
    EXPECT_EQ(MarginWithinLimits(-1), 0);
    EXPECT_EQ(MarginWithinLimits(80), 50);
    EXPECT_EQ(MarginWithinLimits(std::numeric_limits<double>::quiet_NaN()), kDefaultMarginMm);
    // A margin past the limit checks as the limit.
    EXPECT_EQ(CheckLength(429, 810, 80)->allowed, CheckLength(429, 810, 50)->allowed);
}

// The cycles swept: below zero, the first ones, and far ones: past the edges
// kept ready (20 m), past 42.9's 32-bit limit of the look-up (21474 mm), and
// some 100 km out.
constexpr int kSweptCycles[] = {-1, 0, 1, 7, 38, 61, 250000};
constexpr double kAcrossEdgeMm[] = {-0.5,    -0.01, -0.004, -0.0036, -0.0034, -0.003,
                                    -0.0015, -1e-4, -1e-6,  -1e-9,   0,       1e-9,
                                    1e-6,    1e-3,  0.004,  0.01,    0.5};

// Every palace edge of every ruler, with lengths just either side: the check
// names the palace the look-up names and calls it good or bad as the look-up
// does; a good length's run has its edges exactly a whole number of palace
// widths from zero (not where the look-up's rounding turns, up to 0.0033 mm
// before them), and its distances are measured from those edges.
TEST(CheckLength, MeasuresFromTheExactPalaceEdges)
{
    for (const RulerKind& kind : kRulerKinds) {
        for (const int cycle : kSweptCycles) {
            for (int palace = 0; palace < kind.palaces; ++palace) {
                const double edge = cycle * kind.length + palace * kind.PalaceWidth();
                for (const double offset : kAcrossEdgeMm) {
                    const double length = edge + offset;
                    SCOPED_TRACE(::testing::Message() << kind.length << " ruler, " << length);
                    const std::optional<LengthCheck> check = CheckLength(kind.length, length, 0);
                    ASSERT_TRUE(check.has_value());
                    EXPECT_EQ(check->place.palace, PlaceAt(kind.length, length)->palace);
                    EXPECT_EQ(check->place.subdivision, PlaceAt(kind.length, length)->subdivision);
                    const bool good = IsGoodAt(kind.length, length);
                    EXPECT_EQ(check->verdict, good ? kGood : kBad);
                    if (!good) {
                        continue;
                    }
                    const GoodRun& run = *check->run;
                    const double lowerPalaces = run.lowerEdgeMm / kind.PalaceWidth();
                    const double upperPalaces = run.upperEdgeMm / kind.PalaceWidth();
                    EXPECT_NEAR(lowerPalaces, std::round(lowerPalaces), 1e-9);
                    EXPECT_NEAR(upperPalaces, std::round(upperPalaces), 1e-9);
                    EXPECT_EQ(std::lround(upperPalaces - lowerPalaces), run.palaceCount);
                    // A length the look-up already names in the run, a hair
                    // before its lower edge, is on that edge.
                    EXPECT_NEAR(check->distances->toLowerMm,
                                std::max(0.0, length - run.lowerEdgeMm), 1e-6);
                    EXPECT_NEAR(check->distances->toUpperMm, run.upperEdgeMm - length, 1e-6);
                    EXPECT_GT(check->distances->toUpperMm, 0);
                    EXPECT_EQ(PlaceAt(kind.length, run.lowerEdgeMm)->palace, run.firstPalace);
                    EXPECT_FALSE(IsGoodAt(kind.length, run.upperEdgeMm));
                }
            }
        }
    }
}

// With no margin the nearest good sizes are the nearest good whole
// millimetres, which GoodSizes finds one millimetre at a time.
TEST(NearestAllowedMm, WithoutMarginAgreesWithTheMillimetreSearch)
{
    constexpr int kFarthestMm = 3000;
    for (const RulerKind& kind : kRulerKinds) {
        for (double length = 0; length <= kFarthestMm; length += 0.5) {
            for (const int direction : {-1, +1}) {
                const std::optional<int> search = NearestGoodMillimetre(
                    kind.length, SearchStartMm(length, direction), direction, 0, kFarthestMm * 2);
                EXPECT_EQ(NearestAllowedMm(kind.length, length, direction, 0), search)
                    << kind.length << " ruler, " << length << " mm, direction " << direction;
            }
        }
    }
}

// Whole millimetres: a length is good exactly when it is in its run's allowed
// range; the nearest sizes of one that is not are the nearest good lengths.
TEST(NearestAllowedMm, AgreesWithTheVerdictsOfWholeMillimetres)
{
    constexpr int kChecked = 1200;
    constexpr int kVerdicts = 2400;
    for (const RulerKind& kind : kRulerKinds) {
        for (const double margin : {0.0, 5.0, 50.0}) {
            std::vector<bool> good;
            for (int mm = 0; mm <= kVerdicts; ++mm) {
                const LengthCheck check = *CheckLength(kind.length, mm, margin);
                good.push_back(check.verdict == kGood);
                if (check.allowed) {
                    EXPECT_EQ(good.back(), check.allowed->first <= mm && mm <= check.allowed->last)
                        << kind.length << " ruler, " << mm << " mm, margin " << margin;
                }
            }
            for (int mm = 0; mm <= kChecked; ++mm) {
                if (good[mm]) {
                    continue;
                }
                Mm below;
                for (int at = mm - 1; at >= 0 && !below; --at) {
                    below = good[at] ? Mm(at) : kNone;
                }
                Mm above;
                for (int at = mm + 1; at <= kVerdicts && !above; ++at) {
                    above = good[at] ? Mm(at) : kNone;
                }
                const LengthCheck check = *CheckLength(kind.length, mm, margin);
                SCOPED_TRACE(::testing::Message()
                             << kind.length << " ruler, " << mm << " mm, margin " << margin);
                EXPECT_EQ(check.nearestBelow, below);
                EXPECT_EQ(check.nearestAbove, above);
            }
        }
    }
}

}  // namespace
}  // namespace nox::ruler

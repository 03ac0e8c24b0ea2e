#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "ruler/AllowedOnAll.h"
#include "ruler/GoodSizes.h"

namespace nox::ruler {
namespace {

TEST(IsGoodAt, FollowsTheVerdictOfThePalace)
{
    EXPECT_TRUE(IsGoodAt(522, 0));
    EXPECT_TRUE(IsGoodAt(522, 65.246));
    EXPECT_FALSE(IsGoodAt(522, 65.247));  // within the tolerance of bad palace 1
    EXPECT_FALSE(IsGoodAt(522, 65.25));
    EXPECT_TRUE(IsGoodAt(522, 195.75));
    EXPECT_FALSE(IsGoodAt(429, 53.625));
    EXPECT_TRUE(IsGoodAt(388, -1));
    EXPECT_FALSE(IsGoodAt(500, 0));
    EXPECT_FALSE(IsGoodAt(522, std::numeric_limits<double>::quiet_NaN()));
}

struct NearestCase {
    double rulerLength;  // 0: good on all three
    int from;
    int direction;
    int minMm;
    int maxMm;
    std::optional<int> expected;
};

std::optional<int> Nearest(const NearestCase& c)
{
    return c.rulerLength == 0
               ? NearestAllowedOnAll(c.from, c.direction, c.minMm, c.maxMm, 0)
               : NearestGoodMillimetre(c.rulerLength, c.from, c.direction, c.minMm, c.maxMm);
}

TEST(NearestGood, FindsTheFirstGoodMillimetreStrictlyBeyond)
{
    const NearestCase cases[] = {
        {522, 100, +1, 0, 15000, 196},  // palaces 1 and 2 are bad up to 195.75
        {522, 100, -1, 0, 15000, 65},   // 65 is still in palace 0
        {522, 0, +1, 0, 15000, 1},      // strictly above a good one
        {522, 100, -1, 70, 15000, std::nullopt},
        {522, 100, +1, 0, 195, std::nullopt},
        {522, -100, +1, 0, 100, 0},         // a start below the range begins at its lower end
        {522, 20000, -1, 0, 15000, 14942},  // 15000 is in palace 5, palace 4 ends at 14942.25
        {429, 0, +1, 0, 15000, 1},
        {429, 54, +1, 0, 15000, 161},  // palaces 1 and 2 are bad up to 160.875
        {388, 39, -1, 0, 15000, 38},
        {388, 39, +1, 0, 15000, 78},  // palace 2 starts at 77.6
        {522, 100, 0, 0, 15000, std::nullopt},
        {500, 100, +1, 0, 15000, std::nullopt},
        {522, INT_MAX, +1, 0, INT_MAX, std::nullopt},
        {522, INT_MIN, -1, INT_MIN, 0, std::nullopt},
        {0, 30, +1, 0, 15000, 31},
        {0, 38, +1, 0, 15000, 196},  // 195.75 to 232.8 is good on all three
        {0, 196, -1, 0, 15000, 38},
        {0, 196, -1, 39, 15000, std::nullopt},
    };
    for (const NearestCase& c : cases) {
        EXPECT_EQ(Nearest(c), c.expected)
            << c.rulerLength << " from " << c.from << " dir " << c.direction;
    }
}

struct SearchStartCase {
    double positionMm;
    int direction;
    int startMm;
};

TEST(SearchStartMm, RoundsUpForBelowAndDownForAbove)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const SearchStartCase cases[] = {
        {80.5, -1, 81},
        {80.5, +1, 80},
        {81, -1, 81},
        {81, +1, 81},
        {80.001, -1, 81},
        {80.999, +1, 80},
        {80.5, 0, 80},  // no direction searches as above
        {-0.5, -1, 0},
        {-0.5, +1, -1},
        {-80.5, -1, -80},
        {-80.5, +1, -81},
        {-0.0, -1, 0},
        {-0.0, +1, 0},
        {2147483646.5, -1, INT_MAX},
        {2147483647.5, -1, INT_MAX},  // clamped to int
        {2147483647.5, +1, INT_MAX},
        {-2147483648.5, +1, INT_MIN},
        {1e300, -1, INT_MAX},
        {-1e300, +1, INT_MIN},
        {kInfinity, +1, INT_MAX},
        {-kInfinity, -1, INT_MIN},
        {kNan, -1, INT_MIN},
        {kNan, +1, INT_MAX},
        {kNan, 0, INT_MAX},
    };
    for (const SearchStartCase& c : cases) {
        EXPECT_EQ(SearchStartMm(c.positionMm, c.direction), c.startMm)
            << c.positionMm << " dir " << c.direction;
    }
}

// From a position between two whole millimetres, the first looked at are its
// own neighbours: 65 mm (still palace 0 of the 52.2 cm ruler) below 65.5 mm,
// 196 mm (palace 3) above 195.5 mm; from a position that is not a number
// nothing is found.
TEST(SearchStartMm, StartsASearchAtThePositionsNeighbours)
{
    EXPECT_EQ(NearestGoodMillimetre(522, SearchStartMm(65.5, -1), -1, 0, 15000), 65);
    EXPECT_EQ(NearestGoodMillimetre(522, SearchStartMm(195.5, +1), +1, 0, 15000), 196);
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    for (const int direction : {-1, +1}) {
        EXPECT_EQ(
            NearestGoodMillimetre(522, SearchStartMm(kNan, direction), direction, INT_MIN, INT_MAX),
            std::nullopt)
            << direction;
    }
}

}  // namespace
}  // namespace nox::ruler

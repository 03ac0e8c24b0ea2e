/*
 * Checks the arithmetic that turns view units, at 100 to the millimetre, into marker offsets,
 * scroll values and view origins. Each test walks a table of inputs and exact expected results,
 * and prints the input when one fails. The expected marker offsets and scroll origins are whole
 * millimetres, so multiples of 100.
 */
#include "drawing/ViewMotion.h"

#include <gtest/gtest.h>

namespace nox::drawing {
namespace {

constexpr std::int16_t kK = 100;  // twips per millimetre, as the program draws
constexpr int kScrollMax = 15000;

TEST(ViewMotion, WholeMillimetresRoundToAUnitThenTowardZero)
{
    // Halves go to the even unit, then what is short of a millimetre is cut: 98.5 becomes 98 and
    // drops to 0, while 99.5 becomes 100 and stays.
    const struct {
        double units, whole;
    } cases[] = {
        {150, 100}, {-150, -100}, {99.5, 100}, {98.5, 0}, {-99.5, -100}, {99.4, 0}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeMillimetres(c.units, kK), c.whole) << c.units;
}

TEST(ViewMotion, TheMarkerStandsThreeMillimetresLeftOfTheWholeMiddle)
{
    const struct {
        double viewWidth, offset;
    } cases[] = {
        {13800, 6600},  // the designed width: 66 mm
        {13801, 6600},  // half 6900.5 rounds to the even 6900
        {13899, 6600},  // 6949.5 rounds to 6950, still 69 whole millimetres
        {13900, 6600}, {14000, 6700}, {0, -300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkerOffsetUnits(c.viewWidth, kK), c.offset) << c.viewWidth;
}

TEST(ViewMotion, ScrollValuesAndOrigins)
{
    // The value's share of its maximum is spread over 15000 mm and cut to whole ones: 3/7 gives
    // 6428.57, hence 642800.
    const struct {
        int value, maximum;
        double origin;
    } toOrigin[] = {
        {744, kScrollMax, 74400}, {1, kScrollMax, 100}, {kScrollMax, kScrollMax, 1500000},
        {0, kScrollMax, 0},       {3, 7, 642800},       {1, 1000, 1500},
    };
    for (const auto& c : toOrigin)
        EXPECT_EQ(OriginForScroll(c.value, c.maximum, kK), c.origin) << c.value << "/" << c.maximum;

    const struct {
        double origin, position;
        int value;
    } toScroll[] = {
        {74400, 744, 744},
        {74450, 744, 744},
        {74550, 746, 746},  // halves to even
        {-100, -1, 0},
        {1600000, 16000, kScrollMax},  // the bar's ends
        {1500000, kScrollMax, kScrollMax},
    };
    for (const auto& c : toScroll) {
        EXPECT_EQ(ScrollPositionFor(c.origin, kScrollMax), c.position) << c.origin;
        // Unlike the position, the value is held within the bar: origin -100 gives position -1 but
        // value 0.
        EXPECT_EQ(ScrollValueFor(c.origin, 0, kScrollMax), c.value) << c.origin;
    }
}

TEST(ViewMotion, ShiftsInWholeMillimetresAndWrapsOnce)
{
    // A sum outside 0 to 1500000 moves by one turn of 1500000: 50 - 100 = -50 gives 1499950.
    const struct {
        double origin, shift, shifted;
    } cases[] = {
        {100000, 150, 100100},
        {100000, -150, 99900},
        {100000, 99.4, 100000},
        {50, -100, 1499950},
        {1499950, 100, 50},
        {1500000, 0, 1500000},
        {0, 0, 0},
        {0, -3000000, -1500000},  // wraps once only
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftedOrigin(c.origin, c.shift, kK), c.shifted) << c.origin << " by " << c.shift;
}

}  // namespace
}  // namespace nox::drawing

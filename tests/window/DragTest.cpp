/*
 * Checks that dragging moves the origin by whole millimetres and carries the rest in pixels. Each
 * NextDragStep takes the origin and remainder of the step before, so slow drags add up, and the
 * origin stays within 0 to 1500000.
 */
#include "window/Drag.h"

#include <gtest/gtest.h>

#include <vector>

namespace nox::window {
namespace {

constexpr std::int16_t kK = 100;
constexpr double kTwipsPerPixel = 15;  // 1 mm is 6 2/3 pixels

struct Case {
    const char* name;
    double origin;
    std::vector<int> moves;  // pixels per step, in order
    double endOrigin;
    double endRemainder;  // pixels
    bool lastMoved;
};

TEST(Drag, TheContentFollowsThePointerInWholeMillimetres)
{
    // 7 px are 105 twips: 100 move the origin one millimetre down, and 5 are left, or 5/15 px.
    // Three steps of 3 px reach 135 twips and leave 35. At either end a step still counts as
    // moved, though the origin stays.
    const Case cases[] = {
        {"1 px", 100000, {1}, 100000, 1, false},
        {"6 px, 90 twips", 100000, {6}, 100000, 6, false},
        {"7 px, 105 twips", 100000, {7}, 99900, 5.0 / 15, true},
        {"-7 px", 100000, {-7}, 100100, -5.0 / 15, true},
        {"1 px seven times", 100000, {1, 1, 1, 1, 1, 1, 1}, 99900, 5.0 / 15, true},
        {"3 px three times", 100000, {3, 3, 3}, 99900, 35.0 / 15, true},
        {"20 px, 3 mm exactly", 100000, {20}, 99700, 0, true},
        {"6 px then 1 px", 100000, {6, 1}, 99900, 5.0 / 15, true},
        {"right at 0", 0, {20}, 0, 0, true},
        {"left at 15 m", 1500000, {-20}, 1500000, 0, true},
        {"right past 0", 100, {20}, 0, 0, true},
        {"left past 15 m", 1499900, {-20}, 1500000, 0, true},
    };
    for (const Case& c : cases) {
        DragStep step{c.origin, 0, false};
        for (const int moved : c.moves)
            step = NextDragStep(step.origin, step.remainder, moved, kTwipsPerPixel, kK);
        EXPECT_EQ(step.origin, c.endOrigin) << c.name;
        // EXPECT_DOUBLE_EQ tolerates only a relative error, so 1 is added to both sides to allow
        // for rounding around zero.
        EXPECT_DOUBLE_EQ(step.remainder + 1, c.endRemainder + 1) << c.name;  // also near 0
        EXPECT_EQ(step.moved, c.lastMoved) << c.name;
    }
}

}  // namespace
}  // namespace nox::window

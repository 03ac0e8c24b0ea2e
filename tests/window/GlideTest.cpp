/*
 * Checks the list of origins, in twips, that GlideFrames gives for a drag released while still
 * moving. Each case names the starting origin, the last move in pixels and the twips per pixel,
 * and expects the list exactly, starting origin first.
 */
#include "window/Glide.h"

#include <gtest/gtest.h>

#include <vector>

namespace nox::window {
namespace {

constexpr std::int16_t kK = 100;

TEST(Glide, RunsOnTenTimesTheLastMoveFasterThroughTheMiddle)
{
    const struct {
        const char* name;
        double origin;
        int moved;  // pixels between the last drag step and the release
        double twipsPerPixel;
        std::vector<double> frames;
    } cases[] = {
        {"no movement: one frame", 100000, 0, 15, {100000}},
        {"one pixel: a fling of 1 mm", 100000, 1, 15, {100000, 99900}},
        {"2 steps overshoot by 2", 100000, 1, 20, {100000, 99600}},
        {"3 steps overshoot by 1", 100000, 1, 30, {100000, 99600}},
        {"10 steps", 100000, 7, 15, {100000, 99900, 99800, 99600, 99200, 99100, 99000}},
        {"10 steps to the left",
         100000,
         -7,
         15,
         {100000, 100100, 100200, 100400, 100800, 100900, 101000}},
        {"passing 0 jumps near 15 m",
         500,
         10,
         15,
         {500, 400, 300, 200, 0, 1499600, 1499200, 1499100, 1499000}},
        {"passing 15 m jumps near 0",
         1499500,
         -10,
         15,
         {1499500, 1499600, 1499700, 1499800, 1500000, 400, 800, 900, 1000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlideFrames(c.origin, c.moved, c.twipsPerPixel, kK), c.frames) << c.name;
}

}  // namespace
}  // namespace nox::window

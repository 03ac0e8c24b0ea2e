/*
 * Checks that Blink swaps blue and red and turns other colours, black included, to blue.
 */
#include "window/Blink.h"

#include <gtest/gtest.h>

namespace nox::window {
namespace {

TEST(Blink, BlueTurnsRedAndAnyOtherColourBlue)
{
    EXPECT_EQ(Blink(kBlue), kRed);
    EXPECT_EQ(Blink(kRed), kBlue);
    EXPECT_EQ(Blink(kBlack), kBlue);
    EXPECT_EQ(Blink(0xFF0001), kBlue);
}

}  // namespace
}  // namespace nox::window

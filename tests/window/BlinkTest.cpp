/*
 * Checks that Blink turns blue into red and gives blue for red, for black and for an arbitrary
 * other value.
 */
#include "window/Blink.h"

#include <gtest/gtest.h>

namespace nox::window {
namespace {

TEST(Blink, BlueTurnsRedAndAnyOtherColourBlue)
{
    EXPECT_EQ(Blink(drawing::kBlue), drawing::kRed);
    EXPECT_EQ(Blink(drawing::kRed), drawing::kBlue);
    EXPECT_EQ(Blink(drawing::kBlack), drawing::kBlue);
    EXPECT_EQ(Blink(0xFF0001), drawing::kBlue);
}

}  // namespace
}  // namespace nox::window

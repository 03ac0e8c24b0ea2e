/*
 * Pins the colour and the flag LookOf gives for three size verdicts; of these, kNear alone sets
 * the flag.
 */
#include "drawing/VerdictLook.h"

#include <gtest/gtest.h>

namespace nox::drawing {
namespace {

using ruler::SizeVerdict;

TEST(VerdictLook, VerdictLooks)
{
    EXPECT_EQ(LookOf(SizeVerdict::kGood), (VerdictLook{kRed, false}));
    EXPECT_EQ(LookOf(SizeVerdict::kNear), (VerdictLook{kDarkOrange, true}));
    EXPECT_EQ(LookOf(SizeVerdict::kBad), (VerdictLook{kBlack, false}));
}

}  // namespace
}  // namespace nox::drawing

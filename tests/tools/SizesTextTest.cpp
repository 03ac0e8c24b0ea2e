// The sizes of --object (81x212) and the millimetre values of --margin,
// --frame and --slack as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/LengthText.h"

namespace nox::lookup {
namespace {

TEST(ReadSizes, APartWithoutAUnitTakesTheLastPartsUnit)
{
    struct Case {
        const char* text;
        std::vector<double> millimetres;
    };
    // In "1m x 60 x 750mm" the 60 takes mm from the last part, while 1m keeps its own unit. If the
    // last part has none, centimetres apply. The × is split from 212 because a hex escape would
    // take in the digits after it.
    const Case cases[] = {
        {"81x212", {810, 2120}},
        {"810x2120mm", {810, 2120}},
        {"0.81x2.12m", {810, 2120}},
        {"81cmx2120mm", {810, 2120}},
        {"81X212", {810, 2120}},
        {"81\xC3\x97"
         "212",
         {810, 2120}},  // 81×212
        {"81 x 212 cm", {810, 2120}},
        {"81,5x212", {815, 2120}},
        {"100x60x75", {1000, 600, 750}},
        {"1m x 60 x 750mm", {1000, 60, 750}},
        {"300", {3000}},
    };
    for (const Case& c : cases) {
        const text::SizesReading sizes = text::ReadSizes(c.text);
        EXPECT_EQ(sizes.millimetres, c.millimetres) << c.text << ": " << sizes.error;
        EXPECT_EQ(sizes.error, "") << c.text;
    }
}

TEST(ReadSizes, WhatIsNoSizeIsSaidOnOneLine)
{
    struct Case {
        const char* text;
        const char* errorPart;
    };
    // A size has one to three parts and none may be empty, so a separator at either end or doubled
    // is refused.
    const Case cases[] = {
        {"", "is not a size"},
        {"x", "is not a size"},
        {"81x", "is not a size"},
        {"x212", "is not a size"},
        {"81xx212", "is not a size"},
        {"1x2x3x4", "is not a size"},
        {"81x2ft", "unknown unit \"ft\""},
        {"abcx212", "\"abc\" is not a length"},
        {"81x1e400", "too large"},
    };
    for (const Case& c : cases) {
        const text::SizesReading sizes = text::ReadSizes(c.text);
        // One bad part discards the others too: 81x2ft does not give back the 81.
        EXPECT_TRUE(sizes.millimetres.empty()) << c.text;
        EXPECT_NE(sizes.error.find(c.errorPart), std::string::npos)
            << c.text << ": " << sizes.error;
        EXPECT_EQ(sizes.error.find('\n'), std::string::npos);
    }
    // Only the separator is looked for, so the answer is true even for 81x, which is no valid
    // size.
    EXPECT_TRUE(text::HoldsSizeSeparator("81x"));
    EXPECT_FALSE(text::HoldsSizeSeparator("81mm"));
}

TEST(ReadMillimetres, MillimetresUnlessAUnitIsGiven)
{
    EXPECT_EQ(text::ReadMillimetres("5").millimetres, 5.0);
    EXPECT_EQ(text::ReadMillimetres("4cm").millimetres, 40.0);
    EXPECT_EQ(text::ReadMillimetres("2,5").millimetres, 2.5);
    // The same 5 read as a length is in centimetres, so the two functions differ tenfold on a
    // number without a unit.
    EXPECT_EQ(text::ReadLength("5").millimetres, 50.0);
    EXPECT_FALSE(text::ReadMillimetres("5in").millimetres);
}

}  // namespace
}  // namespace nox::lookup

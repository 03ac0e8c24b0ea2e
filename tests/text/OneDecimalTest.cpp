/*
 * Checks OneDecimal, which writes a double as UTF-16 text with one decimal place and the decimal
 * mark the caller passes. A table of finite values, from the smallest denormal up to 1e20, runs
 * through one loop, and a second test covers NaN and both infinities.
 */
#include "text/OneDecimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace nox::text {
namespace {

struct Case {
    double value;
    char16_t mark;
    std::u16string shown;
};

TEST(OneDecimal, RoundsTheDecimalTheUserReadsHalvesAwayFromZero)
{
    const Case cases[] = {
        {68.5 / 10, u'.', u"6.9"},  // 6.85 lies just below its double
        {743.5 / 10, u'.', u"74.4"},
        {62.5 / 10, u'.', u"6.3"},  // an exact binary half
        {6.84, u'.', u"6.8"},
        {-68.5 / 10, u'.', u"-6.9"},
        {-0.04, u'.', u"0.0"},  // no sign on a zero
        {0.05, u'.', u"0.1"},
        {0.95, u'.', u"1.0"},
        {99.95, u'.', u"100.0"},
        {2, u'.', u"2.0"},
        {0, u'.', u"0.0"},
        {1513.3, u',', u"1513,3"},
        {87.7, u',', u"87,7"},
        {1e20, u'.', u"100000000000000000000.0"},
        {std::numeric_limits<double>::denorm_min(), u'.', u"0.0"},
    };
    // EXPECT_EQ goes on after a mismatch, so one run reports every failing row, each labelled with
    // its value.
    for (const Case& c : cases)
        EXPECT_EQ(OneDecimal(c.value, c.mark), c.shown) << c.value;
}

TEST(OneDecimal, NotANumberAndInfinitiesShowAsWords)
{
    EXPECT_EQ(OneDecimal(std::numeric_limits<double>::quiet_NaN(), u'.'), u"nan");
    EXPECT_EQ(OneDecimal(std::numeric_limits<double>::infinity(), u'.'), u"inf");
    EXPECT_EQ(OneDecimal(-std::numeric_limits<double>::infinity(), u'.'), u"-inf");
}

}  // namespace
}  // namespace nox::text

/*
 * Three value-parameterised suites check the reading of typed lengths and ruler names, one test
 * per table row. A good length must give an exact millimetre value and an empty error, and a bad
 * one no value and an error on one line. The ruler rows expect one of 522, 429 and 388, or a
 * refusal. The rows share no state, so each test can run alone and in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/LengthText.h"
#include "tools/nox-lookup/RulerText.h"

namespace nox::lookup {
namespace {

struct LengthCase {
    const char* text;
    double millimetres;  // compared exactly
};

class ReadLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ReadLengthTest, ReadsTheExactMillimetres)
{
    const text::LengthReading reading = text::ReadLength(GetParam().text);
    // An assertion, not an expectation, because the lines below dereference the optional, which is
    // undefined behaviour when it is empty.
    ASSERT_TRUE(reading.millimetres) << reading.error;
    EXPECT_EQ(*reading.millimetres, GetParam().millimetres);
    // -0.0 compares equal to 0.0, so only the sign bit tells whether "-0" kept its sign.
    EXPECT_EQ(std::signbit(*reading.millimetres), std::signbit(GetParam().millimetres));
    EXPECT_TRUE(reading.error.empty());
}

// A number without a unit counts as centimetres: 81 gives 810 mm and .5 gives 5 mm. 1e-400 is too
// small for a double and reads as zero, not as an error.
INSTANTIATE_TEST_SUITE_P(
    UnitsAndSeparators, ReadLengthTest,
    testing::Values(
        LengthCase{"81", 810.0}, LengthCase{"81cm", 810.0}, LengthCase{"810mm", 810.0},
        LengthCase{"0.81m", 810.0}, LengthCase{"0,81m", 810.0},
        // scaled in decimal: 2.01 * 1000 in binary is 2009.9999999999998
        LengthCase{"2.01m", 2010.0}, LengthCase{"2,03m", 2030.0}, LengthCase{"0.011", 0.11},
        LengthCase{"0.0041m", 4.1}, LengthCase{"81,5", 815.0}, LengthCase{"81.5cm", 815.0},
        LengthCase{"0.0653m", 65.3}, LengthCase{"6.525", 65.25}, LengthCase{"65.2465mm", 65.2465},
        LengthCase{"0.1cm", 1.0}, LengthCase{"1.4m", 1400.0}, LengthCase{"-0.5mm", -0.5},
        LengthCase{"-6.525cm", -65.25}, LengthCase{"+81", 810.0}, LengthCase{"-0", -0.0},
        LengthCase{"0", 0.0}, LengthCase{"81.", 810.0}, LengthCase{".5", 5.0},
        LengthCase{",5m", 500.0}, LengthCase{"00081.000cm", 810.0}, LengthCase{"81 cm", 810.0},
        LengthCase{" 81cm ", 810.0}, LengthCase{"1e3mm", 1000.0}, LengthCase{"2.5E-1m", 250.0},
        LengthCase{"1500", 15000.0}, LengthCase{"2147483.648mm", 2147483.648},
        LengthCase{"100000000000000000000m", 1e23}, LengthCase{"1e-400", 0.0}));

struct BadLengthCase {
    const char* text;
    const char* errorPart;  // found in the one-line error
};

class BadLengthTest : public testing::TestWithParam<BadLengthCase> {};

TEST_P(BadLengthTest, ExplainsOnOneLine)
{
    const text::LengthReading reading = text::ReadLength(GetParam().text);
    EXPECT_FALSE(reading.millimetres);
    EXPECT_NE(reading.error.find(GetParam().errorPart), std::string::npos) << reading.error;
    EXPECT_EQ(reading.error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    NotLengths, BadLengthTest,
    testing::Values(
        BadLengthCase{"", "is not a length"}, BadLengthCase{"abc", "is not a length"},
        BadLengthCase{"inf", "is not a length"}, BadLengthCase{"nan", "is not a length"},
        BadLengthCase{"-inf", "is not a length"}, BadLengthCase{"cm", "is not a length"},
        BadLengthCase{"-", "is not a length"}, BadLengthCase{".", "is not a length"},
        BadLengthCase{"81km", "unknown unit \"km\""}, BadLengthCase{"81 in", "unknown unit \"in\""},
        BadLengthCase{"81CM", "unknown unit \"CM\""},
        BadLengthCase{"81cmm", "unknown unit \"cmm\""},
        BadLengthCase{"8.1.5", "unknown unit \".5\""},
        BadLengthCase{"8,1.5", "unknown unit \".5\""}, BadLengthCase{"81e", "unknown unit \"e\""},
        BadLengthCase{"0x10", "unknown unit \"x10\""}, BadLengthCase{"1e309", "too large"},
        BadLengthCase{"1e99999999999999", "too large"}));

struct RulerCase {
    const char* text;
    double rulerLength;  // 0 when the text names no ruler
};

class ReadRulerTest : public testing::TestWithParam<RulerCase> {};

TEST_P(ReadRulerTest, KnowsTheThreeRulersOnly)
{
    const RulerChoice choice = ReadRuler(GetParam().text);
    // Zero is no ruler length, so it can stand for a refusal in the table.
    if (GetParam().rulerLength == 0) {
        EXPECT_FALSE(choice.rulerLength);
        EXPECT_NE(choice.error.find("is not a ruler"), std::string::npos);
    } else {
        ASSERT_TRUE(choice.rulerLength) << choice.error;
        EXPECT_EQ(*choice.rulerLength, GetParam().rulerLength);
    }
}

// A ruler may be named in millimetres or centimetres, 522 or 52.2, but without a unit: 52.2cm is
// refused. The value must match, so 5220 and 5.22 do not pass as 522 with the decimal mark moved.
INSTANTIATE_TEST_SUITE_P(Rulers, ReadRulerTest,
                         testing::Values(RulerCase{"522", 522}, RulerCase{"429", 429},
                                         RulerCase{"388", 388}, RulerCase{"52.2", 522},
                                         RulerCase{"42.9", 429}, RulerCase{"38.8", 388},
                                         RulerCase{"52,2", 522}, RulerCase{"522.0", 522},
                                         RulerCase{"500", 0}, RulerCase{"5220", 0},
                                         RulerCase{"5.22", 0}, RulerCase{"-522", 0},
                                         RulerCase{"52.2cm", 0}, RulerCase{"", 0},
                                         RulerCase{"x", 0}, RulerCase{"nan", 0}));

}  // namespace
}  // namespace nox::lookup

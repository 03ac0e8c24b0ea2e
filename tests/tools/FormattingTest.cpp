/*
 * Checks the steps that turn results into printed text: measuring columns, laying out a table,
 * encoding the characters and writing numbers. Text stays in UTF-16 through measuring and layout,
 * and becomes bytes only in OutputBytes, which picks the encoding from the script. The number
 * functions are tested apart from the table, with plain values. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/nox-lookup/DisplayWidth.h"
#include "tools/nox-lookup/NumberText.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "tools/nox-lookup/TextTable.h"

namespace nox::lookup {
namespace {

// Padding depends on this count, so a wrong width shifts the columns that follow. Neither the
// number of UTF-16 units nor that of UTF-8 bytes will do: the emoji is two units and four bytes
// but counts as one.
TEST(DisplayWidthTest, CountsCharactersNotUnitsOrBytes)
{
    EXPECT_EQ(DisplayWidth(u""), 0u);
    EXPECT_EQ(DisplayWidth(u"Quý nhân"), 8u);
    EXPECT_EQ(DisplayWidth(u"Thường bệnh"), 11u);
    EXPECT_EQ(DisplayWidth(u"Quy\u0301"), 3u);           // a combining acute takes no column
    EXPECT_EQ(DisplayWidth(u"a\U0001F600b"), 3u);        // one character in two units
    EXPECT_EQ(DisplayWidth(u"Qu\u00FD nh\u00E2n"), 8u);  // TCVN3-sized units count one each
}

// The widest cell sets the column: 11 for the first, 3 for the second, with two spaces between
// columns. "1" thus follows four spaces, two of gap and two of padding. The last row has one cell
// and ends right after it, without trailing spaces.
TEST(TextTableTest, AlignsVietnameseByDisplayWidth)
{
    TextTable table({Align::Left, Align::Right, Align::Left});
    table.AddRow({u"Thường bệnh", u"1", u"x"});
    table.AddRow({u"Ly", u"100", u"Đại tài"});
    table.AddRow({u"Quý nhân"});
    EXPECT_EQ(table.Render(), u"Thường bệnh    1  x\n"
                              u"Ly           100  Đại tài\n"
                              u"Quý nhân\n");
}

// A lone surrogate has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD. For TCVN3 a unit is
// written as the byte of the same value, and U+0100, which does not fit in a byte, becomes a
// question mark.
TEST(ScriptOutputTest, WritesUtf8OrTheTcvn3Bytes)
{
    EXPECT_EQ(OutputBytes(u"Quý nhân", ruler::kUnicode), "Qu\xC3\xBD nh\xC3\xA2n");
    EXPECT_EQ(OutputBytes(u"Đ", ruler::kNoAccents), "\xC4\x90");
    EXPECT_EQ(OutputBytes(u"\U0001F600", ruler::kUnicode), "\xF0\x9F\x98\x80");
    EXPECT_EQ(OutputBytes(u"\xD800x", ruler::kUnicode), "\xEF\xBF\xBDx");
    const std::u16string tcvn3{u'Q', u'u', char16_t{0xFD}, u' ', char16_t{0xA7}, char16_t{0xB8}};
    EXPECT_EQ(OutputBytes(tcvn3, ruler::kTcvn3), "Qu\xFD \xA7\xB8");
    EXPECT_EQ(OutputBytes(u"\u0100", ruler::kTcvn3), "?");
}

struct CentimetreCase {
    std::int64_t mm;
    const char* text;
};

// -7 needs care because -7 / 10 is 0 in integers, which loses the sign. INT64_MIN has no positive
// counterpart in 64 bits, so it cannot simply be negated before its digits are split.
TEST(NumberTextTest, WholeMillimetresInCentimetres)
{
    const CentimetreCase cases[] = {{0, "0.0"},
                                    {7, "0.7"},
                                    {803, "80.3"},
                                    {-7, "-0.7"},
                                    {-196, "-19.6"},
                                    {15000, "1500.0"},
                                    {INT64_MIN, "-922337203685477580.8"}};
    for (const CentimetreCase& c : cases)
        EXPECT_EQ(CentimetreText(c.mm), c.text) << c.mm;
}

// A difference carries its sign even when positive; a plain measure does not. 813.0 - 812.3 is
// slightly more than 0.7 in binary, so the text has to be rounded, yet 0.00001 must keep its five
// decimals and not turn into an exponent.
TEST(NumberTextTest, DifferencesAndMillimetres)
{
    EXPECT_EQ(DifferenceText(14.0), "+14");
    EXPECT_EQ(DifferenceText(-7.0), "-7");
    EXPECT_EQ(DifferenceText(813.0 - 812.3), "+0.7");
    EXPECT_EQ(DifferenceText(-130.74), "-130.74");
    EXPECT_EQ(DifferenceText(0.00001), "+0.00001");
    EXPECT_EQ(MillimetreText(810.0), "810");
    EXPECT_EQ(MillimetreText(812.3), "812.3");
    EXPECT_EQ(MillimetreText(-65.26), "-65.26");
    EXPECT_EQ(RulerNameText(522), "52.2 cm");
    EXPECT_EQ(RulerNumberText(388), "388");
}

}  // namespace
}  // namespace nox::lookup

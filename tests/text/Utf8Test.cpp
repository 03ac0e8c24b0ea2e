/*
 * Checks the UTF-8 decoder and both encoders. Tables and single examples cover well-formed,
 * malformed and surrogate input, and a last test sends every other code point through AppendUtf8
 * and back through DecodeUtf8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/Utf8.h"

namespace nox::text {
namespace {

// Rows for malformed text leave step as {}, so the validity and length they expect are the
// defaults of Utf8Step.
struct DecodeCase {
    const char* name;
    std::string text;
    Utf8Step step;  // of the code point at the start
};

TEST(DecodeUtf8, TakesValidSequencesAndOneByteOfAnyOther)
{
    // The malformed rows sit right at the limits: f4 90 80 80 would be 0x110000, one past the
    // largest code point, ed a0 80 would be the surrogate 0xD800, and e0 80 af spells "/" in three
    // bytes instead of one.
    const DecodeCase cases[] = {
        {"Ascii", "a", {U'a', 1, true}},
        {"TwoBytes", "\xc6\xb0", {U'ư', 2, true}},
        {"ThreeBytes", "\xe1\xbb\x87", {U'ệ', 3, true}},
        {"FourBytes", "\xf0\x9f\x98\x80", {U'\U0001F600', 4, true}},
        {"Largest", "\xf4\x8f\xbf\xbf", {0x10FFFF, 4, true}},
        {"PastLargest", "\xf4\x90\x80\x80", {}},
        {"OverlongTwo", "\xc0\xaf", {}},
        {"OverlongThree", "\xe0\x80\xaf", {}},
        {"OverlongFour", "\xf0\x80\x80\xaf", {}},
        {"Surrogate", "\xed\xa0\x80", {}},
        {"StrayContinuation", "\x80", {}},
        {"NoLeadByte", "\xff", {}},
        {"CutOff", "\xe1\xbb", {}},
        {"BrokenByAscii",
         "\xe1"
         "a\x87",
         {}},
    };
    for (const DecodeCase& c : cases) {
        const Utf8Step step = DecodeUtf8(c.text, 0);
        EXPECT_EQ(step.valid, c.step.valid) << c.name;
        EXPECT_EQ(step.length, c.step.length) << c.name;
        // The code point is compared for valid steps only; what the decoder leaves there otherwise
        // is not part of this test.
        if (c.step.valid) {
            EXPECT_EQ(step.codePoint, c.step.codePoint) << c.name;
        }
    }
}

TEST(DecodeUtf8, ReadsFromTheGivenByte)
{
    const std::string text = "a\xc6\xb0";
    const Utf8Step step = DecodeUtf8(text, 1);
    EXPECT_TRUE(step.valid);
    EXPECT_EQ(step.codePoint, U'ư');
}

TEST(Utf8FromUtf16, WritesPairsAsOneCharacterAndLoneSurrogatesAsReplacement)
{
    // The literal is split before "c" because a hex escape takes every hex digit that follows, and
    // \x99c would be one escape.
    EXPECT_EQ(Utf8FromUtf16(u"Nhân lộc"), "Nh\xc3\xa2n l\xe1\xbb\x99"
                                          "c");
    EXPECT_EQ(Utf8FromUtf16(u"\U00010000\U0010FFFF"), "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf");
    const std::u16string loneLow{char16_t{0xDC00}, u'a'};
    EXPECT_EQ(Utf8FromUtf16(loneLow), "\xef\xbf\xbd"
                                      "a");
    const std::u16string highAtEnd{u'a', char16_t{0xD83D}};
    EXPECT_EQ(Utf8FromUtf16(highAtEnd), "a\xef\xbf\xbd");
    // The first high surrogate has no low one behind it and is replaced alone. The second must
    // still pair with 0xDE00, giving U+1F600.
    const std::u16string highHighLow{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}};
    EXPECT_EQ(Utf8FromUtf16(highHighLow), "\xef\xbf\xbd\xf0\x9f\x98\x80");
}

// Every code point that is not a surrogate comes back from its own encoding.
TEST(Utf8, DecodesWhatItEncodes)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string bytes;
        AppendUtf8(bytes, c);
        const Utf8Step step = DecodeUtf8(bytes, 0);
        // ASSERT stops at the first bad code point, where EXPECT could print over a million
        // failures.
        ASSERT_TRUE(step.valid && step.codePoint == c && step.length == bytes.size())
            << static_cast<std::uint32_t>(c);
    }
}

}  // namespace
}  // namespace nox::text

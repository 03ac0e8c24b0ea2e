/*
 * Checks the conversions between Vietnamese text in Unicode, its TCVN3 form and its form without
 * accents, and the strings that carry all three forms joined with @. The expected letters come
 * from the shared kAlphabet, so every marked letter there is tried in both cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "ruler/ScriptCodec.h"
#include "tests/ruler/Alphabet.h"

namespace nox::ruler {
namespace {

using test::kAlphabet;
using test::kToneFreeCapitals;
using test::MarkedLetters;

TEST(WithoutAccents, StripsEveryMarkAndKeepsTheCase)
{
    for (const MarkedLetters& letters : kAlphabet) {
        const char16_t plainCapital = letters.plainSmall - u'a' + u'A';
        EXPECT_EQ(WithoutAccents(letters.small),
                  std::u16string(letters.small.size(), letters.plainSmall));
        EXPECT_EQ(WithoutAccents(letters.capital),
                  std::u16string(letters.capital.size(), plainCapital));
    }
    EXPECT_EQ(WithoutAccents(u"Plain ASCII; #@ 0-9"), u"Plain ASCII; #@ 0-9");
}

TEST(Tcvn3Codec, ReadsBackEveryLetterItWrites)
{
    for (char16_t capital : kToneFreeCapitals) {
        EXPECT_EQ(FromTcvn3(ToTcvn3(std::u16string(1, capital))), std::u16string(1, capital));
    }
    for (const MarkedLetters& letters : kAlphabet) {
        EXPECT_EQ(FromTcvn3(ToTcvn3(letters.small)), letters.small);
        std::u16string capitals = letters.capital;
        for (std::size_t i = 0; i < capitals.size(); ++i) {
            // Only the capitals in kToneFreeCapitals survive the round trip; the others come back
            // small, as Á does as á.
            if (kToneFreeCapitals.find(capitals[i]) == std::u16string::npos) {
                capitals[i] = letters.small[i];
            }
        }
        EXPECT_EQ(FromTcvn3(ToTcvn3(letters.capital)), capitals);
    }
}

TEST(Tcvn3Codec, MarksWhatItCannotWriteOrRead)
{
    // The euro sign has no TCVN3 code and becomes a question mark. Reading back, 0x80 stands for
    // no letter and 0x100 is past one byte, so each gives U+FFFD.
    EXPECT_EQ(ToTcvn3(u"a€b"), u"a?b");
    EXPECT_EQ(FromTcvn3(std::u16string{u'a', 0x80, 0x100}), u"a\uFFFD\uFFFD");
}

TEST(ThreeFormTexts, JoinAndSplitTheScripts)
{
    const std::u16string text = ThreeFormText(u"Đồ nội thất");
    EXPECT_EQ(FormOf(text, kNoAccents), u"Do noi that");
    EXPECT_EQ(FormOf(text, kUnicode), u"Đồ nội thất");
    EXPECT_EQ(FormOf(text, kTcvn3), ToTcvn3(u"Đồ nội thất"));
    EXPECT_EQ(text, u"Do noi that@Đồ nội thất@" + ToTcvn3(u"Đồ nội thất"));
    for (ScriptIndex script = 0; script < kScriptCount; ++script) {
        EXPECT_EQ(InScript(u"Đồ nội thất", script), FormOf(text, script));
    }
    // A missing third part, an index outside 0 to 2 and an empty part all give an empty string. In
    // @@c both separators still count, so c does not move up to second place.
    EXPECT_EQ(FormOf(u"a@b", kTcvn3), u"");
    EXPECT_EQ(FormOf(u"a@b@c", 3), u"");
    EXPECT_EQ(FormOf(u"a@b@c", -1), u"");
    EXPECT_EQ(FormOf(u"@@c", kUnicode), u"");
    EXPECT_EQ(InScript(u"a", 3), u"");
}

}  // namespace
}  // namespace nox::ruler

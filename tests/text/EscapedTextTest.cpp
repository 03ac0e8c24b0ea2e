// How each kind of character is shown on its way to a terminal, and where an
// argument or a text is cut; nox-lookup's own error lines are checked in
// tests/tools/ErrorLineTest.
#include <gtest/gtest.h>

#include <string>

#include "text/EscapedText.h"
#include "text/Utf8.h"

namespace nox::text {
namespace {

// Repeats a whole string, which the std::string constructor cannot do: it repeats one char, and a
// character such as U+1F600 takes four bytes in UTF-8.
std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// What the quoting shows for a shown part of an argument, cut off or whole.
std::string Shown(const std::string& inner, bool cut)
{
    // The inner text must already be escaped, as only the quotes are added here. The ellipsis goes
    // after the closing quote, so it cannot be taken for a part of the argument.
    std::string quoted = "\"";
    quoted += inner;
    quoted += '"';
    if (cut)
        quoted += "…";
    return quoted;
}

struct QuotedCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // A std::string and not a char pointer, because one case holds a NUL byte and gives its length
    // explicitly.
    std::string text;
    std::string quoted;
};

class QuotedArgumentTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedArgumentTest, ShowsTheArgument)
{
    EXPECT_EQ(QuotedArgument(GetParam().text), GetParam().quoted);
}

// The limit counts characters of the argument, not bytes and not the characters of its escapes.
const std::size_t kAll = kQuotedCharacters;

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedArgumentTest,
    testing::Values(
        QuotedCase{"Empty", "", "\"\""}, QuotedCase{"Plain", "81cm", "\"81cm\""},
        QuotedCase{"NulAndBell", std::string("a\0b\a", 4), R"("a\x00b\x07")"},
        QuotedCase{"AllThatFits", std::string(kAll, 'a'), Shown(std::string(kAll, 'a'), false)},
        QuotedCase{"OneMore", std::string(kAll + 1, 'a'), Shown(std::string(kAll, 'a'), true)},
        // the character at the cut is shown whole, escaped
        QuotedCase{"EscapeAtTheCut", std::string(kAll - 1, 'a') + "\nb",
                   Shown(std::string(kAll - 1, 'a') + "\\n", true)},
        // a stray byte counts as one character
        QuotedCase{"StrayBytes", std::string(kAll + 1, '\xff'),
                   Shown(Repeated("\\xff", kAll), true)},
        QuotedCase{"FourByteCharacters", Repeated("\U0001F600", kAll + 1),
                   Shown(Repeated("\U0001F600", kAll), true)},
        QuotedCase{"CutOffCharacter", "\xe1\xba", R"("\xe1\xba")"},
        QuotedCase{"CombiningMarkKept", "Quy\xcc\x81", "\"Quy\xcc\x81\""},
        QuotedCase{"NextLineControl", "\xc2\x85", R"("\u0085")"},
        QuotedCase{"NoBreakSpaceKept", "\xc2\xa0", "\"\xc2\xa0\""},
        QuotedCase{"Isolate", "\xe2\x81\xa6", R"("\u2066")"}),
    [](const testing::TestParamInfo<QuotedCase>& info) { return std::string(info.param.name); });

// Escaped text is not quoted: quotes and backslashes stay, and so does
// everything but the controls, the bidirectional controls and stray bytes.
struct EscapedCase {
    // Names the test, under the same rules as in QuotedCase.
    const char* name;
    std::string text;
    std::string shown;
};

class EscapedTextTest : public testing::TestWithParam<EscapedCase> {};

TEST_P(EscapedTextTest, ShowsTheText)
{
    EXPECT_EQ(EscapedText(GetParam().text), GetParam().shown);
    // The same text in UTF-16 is shown the same way.
    if (IsValidUtf8(GetParam().text)) {
        // Only valid UTF-8 has a UTF-16 counterpart to compare with, so the cases with stray or
        // missing bytes are checked as bytes alone.
        EXPECT_EQ(EscapedText(Utf16FromUtf8(GetParam().text)), Utf16FromUtf8(GetParam().shown));
    }
}

// Some inputs are split into two literals because a hex escape takes every hex digit that follows:
// "\x9b2J" in one piece would read 9b2 as a single value, and the "e" of "exe" would join the
// escape before it. The expected texts are raw strings, so their backslashes are the ones shown.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedTextTest,
    testing::Values(EscapedCase{"Empty", "", ""},
                    EscapedCase{"Vietnamese", "Cửa sổ phòng ngủ", "Cửa sổ phòng ngủ"},
                    EscapedCase{"QuotesAndBackslashesKept", R"(a "b" \c)", R"(a "b" \c)"},
                    EscapedCase{"Nul", std::string("a\0b", 3), R"(a\x00b)"},
                    // A sheet's title that would set the terminal's title, and colour it.
                    EscapedCase{"TerminalTitle", "\x1b]0;owned\x07Nhà", R"(\x1b]0;owned\x07Nhà)"},
                    EscapedCase{"ColourSequence", "\x1b[31mđỏ\x1b[0m", R"(\x1b[31mđỏ\x1b[0m)"},
                    EscapedCase{"LineBreaks", "a\nb\r\tc", R"(a\nb\r\tc)"},
                    EscapedCase{"Delete", "a\x7f", R"(a\x7f)"},
                    EscapedCase{"C1CommandIntroducer",
                                "\xc2\x9b"
                                "2J",
                                R"(\u009b2J)"},
                    EscapedCase{"NextLine", "\xc2\x85", R"(\u0085)"},
                    EscapedCase{"RightToLeftOverride",
                                "gnp.\xe2\x80\xae"
                                "exe",
                                R"(gnp.\u202eexe)"},
                    EscapedCase{"Embeddings", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
                                R"(\u202a\u202b\u202c\u202d)"},
                    EscapedCase{"Isolates", "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
                                R"(\u2066\u2067\u2068\u2069)"},
                    EscapedCase{"Marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
                                R"(\u200e\u200f\u061c)"},
                    EscapedCase{"Separators", "\xe2\x80\xa8\xe2\x80\xa9", R"(\u2028\u2029)"},
                    EscapedCase{"ZeroWidthJoinerKept", "\xe2\x80\x8d", "\xe2\x80\x8d"},
                    EscapedCase{"NoBreakSpaceKept", "\xc2\xa0", "\xc2\xa0"},
                    EscapedCase{"FourByteCharacterKept", "\U0001F600", "\U0001F600"},
                    EscapedCase{"NotUtf8", "caf\xe9.noxsheet", R"(caf\xe9.noxsheet)"},
                    EscapedCase{"CutOffCharacter", "a\xe1\xba", R"(a\xe1\xba)"}),
    [](const testing::TestParamInfo<EscapedCase>& info) { return std::string(info.param.name); });

TEST(EscapedTextTest, ALongTextIsCutWhereAsked)
{
    const std::string longText(130000, 'a');
    // Without a limit nothing is cut, however long the text is.
    EXPECT_EQ(EscapedText(longText), longText);
    EXPECT_EQ(EscapedText(longText, 40), std::string(40, 'a') + "…");
    // A text that just reaches the limit is whole and gets no ellipsis.
    EXPECT_EQ(EscapedText(std::string(40, 'a'), 40), std::string(40, 'a'));
    // An escape at the cut is whole.
    EXPECT_EQ(EscapedText(std::string(39, 'a') + "\x1b" + "b", 40),
              std::string(39, 'a') + "\\x1b…");
    // In UTF-16 the limit counts characters too, and the ellipsis is a single code unit.
    EXPECT_EQ(EscapedText(std::u16string(130000, u'ư'), 40), std::u16string(40, u'ư') + u"…");
    // QuotedArgument takes no limit from the caller here and still cuts at kQuotedCharacters.
    EXPECT_EQ(QuotedArgument(longText), Shown(std::string(kAll, 'a'), true));
}

TEST(EscapedTextTest, Utf16SurrogatesArePairedOrShown)
{
    EXPECT_EQ(EscapedText(std::u16string(u"a\U0001F600b")), u"a\U0001F600b");
    EXPECT_EQ(EscapedText(std::u16string{u'a', char16_t(0xD800), u'b'}), u"a\\ud800b");
    EXPECT_EQ(EscapedText(std::u16string{char16_t(0xDC00)}), u"\\udc00");
    EXPECT_EQ(EscapedText(std::u16string{u'a', char16_t(0xD83D)}), u"a\\ud83d");
    // A pair counts as one character.
    EXPECT_EQ(EscapedText(std::u16string(u"\U0001F600\U0001F600"), 1), u"\U0001F600…");
}

TEST(IsControlCharacter, TheCharactersThatActInsteadOfShowing)
{
    // Many of these are the ends of ranges, and the second list holds their neighbours: U+001F
    // against the space, U+009F against U+00A0, U+202E against U+202F, and U+2066 to U+2069
    // between U+2065 and U+206A. A range that is off by one fails in one of the two loops.
    for (const char32_t c : {U'\0', U'\a', U'\t', U'\n', U'\x1b', U'\x1f', U'\x7f', U'\x80',
                             U'\x9b', U'\x9f', U'\u061c', U'\u200e', U'\u200f', U'\u2028',
                             U'\u2029', U'\u202a', U'\u202e', U'\u2066', U'\u2069'}) {
        // The cast is needed because C++20 deletes the output of char32_t to a narrow stream.
        EXPECT_TRUE(IsControlCharacter(c)) << std::hex << static_cast<unsigned>(c);
    }
    for (const char32_t c : {U' ', U'a', U'~', U'\u00a0', U'ư', U'\u200d', U'\u202f', U'\u2065',
                             U'\u206a', U'\U0001F600'}) {
        EXPECT_FALSE(IsControlCharacter(c)) << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace nox::text

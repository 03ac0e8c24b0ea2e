// Where an argument is cut and how each kind of character is shown; the
// program's own error lines are checked in ErrorLineTest.
#include <gtest/gtest.h>

#include <string>

#include "text/EscapedText.h"

namespace nox::text {
namespace {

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
    std::string quoted = "\"";
    quoted += inner;
    quoted += '"';
    if (cut)
        quoted += "…";
    return quoted;
}

struct QuotedCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class QuotedArgumentTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedArgumentTest, ShowsTheArgument)
{
    EXPECT_EQ(QuotedArgument(GetParam().text), GetParam().quoted);
}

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

}  // namespace
}  // namespace nox::text

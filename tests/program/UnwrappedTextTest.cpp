/*
 * Checks that text wrapped for a terminal is joined back into whole lines without losing its
 * layout. The table tries small texts, each showing one rule for joining or keeping a line break.
 * The last test runs the program's real help through the same function.
 */
#include <gtest/gtest.h>

#include <string>

#include "program/ProgramArguments.h"
#include "program/UnwrappedText.h"

namespace nox::program {
namespace {

struct UnwrapCase {
    const char* name;
    std::string text;
    std::string unwrapped;
};

class UnwrappedTextTest : public testing::TestWithParam<UnwrapCase> {};

TEST_P(UnwrappedTextTest, JoinsOnlyTheLinesThatCarryOn)
{
    EXPECT_EQ(UnwrappedText(GetParam().text), GetParam().unwrapped);
}

// A line carries on when it starts at the column where the text above it starts. In "FILE     a
// size" the text after the gap starts at column 9, so a line indented by 9 joins it. After "Usage:
// nox", a single space makes no such column, and the line indented by 7 stays. A missing final
// line end is added.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnwrappedTextTest,
    testing::Values(UnwrapCase{"Paragraph", "Shows the\nthree rulers.\n\nNext\none.\n",
                               "Shows the three rulers.\n\nNext one.\n"},
                    UnwrapCase{"DeeperIndentStays", "Usage: nox [FILE]\n       nox --help\n",
                               "Usage: nox [FILE]\n       nox --help\n"},
                    UnwrapCase{"TextAfterAGap", "FILE     a size\n         sheet.\nNext\n",
                               "FILE     a size sheet.\nNext\n"},
                    UnwrapCase{"TermOnItsOwnLine", "  --version\n           shows it.\n  --next\n",
                               "  --version\n           shows it.\n  --next\n"},
                    UnwrapCase{"OneSpaceIsNoGap", "Exit status: 0 when\nclosed.\n",
                               "Exit status: 0 when closed.\n"},
                    UnwrapCase{"NoLineEnd", "a\nb", "a b\n"}),
    [](const testing::TestParamInfo<UnwrapCase>& info) { return info.param.name; });

// The help keeps every option at the start of a line of its own.
TEST(UnwrappedHelpTest, KeepsItsOptionLines)
{
    const std::string box = UnwrappedText(ProgramHelpText(PdfCommand::kTaken));
    for (const char* line :
         {"\n  -h, --help\n", "\n  --version\n", "\n  --       ends", "\nOptions:\n"})
        EXPECT_NE(box.find(line), std::string::npos) << line;
    // Searched for as one run, so no line break may be left inside the phrase.
    EXPECT_NE(box.find("windows, 42.9 cm for built masses"), std::string::npos);
}

}  // namespace
}  // namespace nox::program

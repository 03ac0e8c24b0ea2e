// `nox --pdf ...` read from the command line.
#include "window/PdfArguments.h"

#include "text/PathText.h"

#include <gtest/gtest.h>

namespace nox::window {
namespace {

struct ArgumentsCase {
    std::vector<std::string> arguments;
    bool asked;
    bool good;          // no problem
    std::string sheet;  // empty for a table
    TableRuler ruler;
    int fromMm, toMm;
    std::optional<ruler::ScriptIndex> script;
};

class PdfArgumentsRead : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(PdfArgumentsRead, ReadsAJobOrOneLineOfProblem)
{
    const ArgumentsCase& c = GetParam();
    const PdfArguments read = ReadPdfArguments(c.arguments);
    EXPECT_EQ(read.asked, c.asked);
    EXPECT_EQ(read.problem.empty(), c.good) << read.problem;
    EXPECT_EQ(read.problem.find('\n'), std::string::npos);
    if (!c.asked || !c.good)
        return;
    EXPECT_EQ(read.job.output, text::PathOf(c.arguments[1]));
    EXPECT_EQ(read.job.script, c.script);
    if (!c.sheet.empty()) {
        EXPECT_EQ(read.job.sheetFile, text::PathOf(c.sheet));
    } else {
        EXPECT_EQ(read.job.sheetFile, std::nullopt);
        EXPECT_EQ(read.job.table.ruler, c.ruler);
        EXPECT_EQ(read.job.table.fromMm, c.fromMm);
        EXPECT_EQ(read.job.table.toMm, c.toMm);
    }
}

using R = TableRuler;
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PdfArgumentsRead,
    testing::Values(
        ArgumentsCase{{}, false, true, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"sheet.json"}, false, true, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "out.pdf", "a.json"}, true, true, "a.json", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "out.pdf", "a.json", "--script", "tcvn3"},
                      true,
                      true,
                      "a.json",
                      R::k522,
                      0,
                      0,
                      ruler::kTcvn3},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "429", "700", "1500"},
                      true,
                      true,
                      "",
                      R::k429,
                      700,
                      1500,
                      {}},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "all", "0", "15000", "--script", "unicode"},
                      true,
                      true,
                      "",
                      R::kAll,
                      0,
                      15000,
                      ruler::kUnicode},
        ArgumentsCase{{"--pdf"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "out.pdf"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "--good", "522", "0", "10"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "o.pdf", "a.json", "b.json"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{
            {"--pdf", "o.pdf", "--good", "52.2", "0", "10"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "0"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{
            {"--pdf", "o.pdf", "--good", "522", "10", "0"}, true, false, "", R::k522, 0, 0, {}},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "0", "1,000.5"},
                      true,
                      false,
                      "",
                      R::k522,
                      0,
                      0,
                      {}},
        ArgumentsCase{
            {"--pdf", "o.pdf", "a.json", "--script", "vni"}, true, false, "", R::k522, 0, 0, {}}));

}  // namespace
}  // namespace nox::window

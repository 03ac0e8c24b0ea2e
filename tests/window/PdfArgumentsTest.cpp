// `nox --pdf ...` read from the command line.
#include "window/PdfArguments.h"

#include "text/PathText.h"

#include <gtest/gtest.h>

namespace nox::window {
namespace {

struct ArgumentsCase {
    std::vector<std::string> arguments;
    bool asked;
    bool good;           // no problem
    std::string output;  // the PDF to write
    std::string sheet;   // empty for a table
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
    EXPECT_EQ(read.job.output, text::PathOf(c.output));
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
constexpr auto kNone = std::nullopt;
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PdfArgumentsRead,
    testing::Values(
        ArgumentsCase{{}, false, true, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{{"sheet.json"}, false, true, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{{"--", "--pdf"}, false, true, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{
            {"--pdf", "out.pdf", "a.json"}, true, true, "out.pdf", "a.json", R::k522, 0, 0, kNone},
        ArgumentsCase{{"--pdf", "out.pdf", "a.json", "--script", "tcvn3"},
                      true,
                      true,
                      "out.pdf",
                      "a.json",
                      R::k522,
                      0,
                      0,
                      ruler::kTcvn3},
        // The options in any order.
        ArgumentsCase{{"--pdf", "out.pdf", "--script", "unicode", "house.noxsheet"},
                      true,
                      true,
                      "out.pdf",
                      "house.noxsheet",
                      R::k522,
                      0,
                      0,
                      ruler::kUnicode},
        ArgumentsCase{{"house.noxsheet", "--script=plain", "--pdf", "out.pdf"},
                      true,
                      true,
                      "out.pdf",
                      "house.noxsheet",
                      R::k522,
                      0,
                      0,
                      ruler::kNoAccents},
        ArgumentsCase{
            {"--script", "no-accents", "--good", "429", "70cm", "150cm", "--pdf", "o.pdf"},
            true,
            true,
            "o.pdf",
            "",
            R::k429,
            700,
            1500,
            ruler::kNoAccents},
        ArgumentsCase{{"--pdf", "o.pdf", "--", "--odd.noxsheet"},
                      true,
                      true,
                      "o.pdf",
                      "--odd.noxsheet",
                      R::k522,
                      0,
                      0,
                      kNone},
        // Lengths as nox-lookup reads them: a unit, or centimetres when none.
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "429", "700mm", "1500mm"},
                      true,
                      true,
                      "o.pdf",
                      "",
                      R::k429,
                      700,
                      1500,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "429", "70", "150"},
                      true,
                      true,
                      "o.pdf",
                      "",
                      R::k429,
                      700,
                      1500,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "52.2", "0.7m", "1,5m"},
                      true,
                      true,
                      "o.pdf",
                      "",
                      R::k522,
                      700,
                      1500,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "70,04", "90.06cm"},
                      true,
                      true,
                      "o.pdf",
                      "",
                      R::k522,
                      701,
                      900,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "all", "0", "15m", "--script", "unicode"},
                      true,
                      true,
                      "o.pdf",
                      "",
                      R::kAll,
                      0,
                      15000,
                      ruler::kUnicode},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "388", "0", "1500"},
                      true,
                      true,
                      "o.pdf",
                      "",
                      R::k388,
                      0,
                      15000,
                      kNone},
        // Problems.
        ArgumentsCase{{"--pdf"}, true, false, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{{"--pdf", "out.pdf"}, true, false, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{
            {"--pdf", "--good", "522", "0", "10"}, true, false, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{
            {"--pdf", "o.pdf", "a.json", "b.json"}, true, false, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--pdf", "p.pdf", "a.json"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "a.json", "--good", "522", "0", "10"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "5.22", "0", "10"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{
            {"--pdf", "o.pdf", "--good", "522", "0"}, true, false, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "10", "0"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "0", "1501"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "0", "10in"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "--good", "522", "zero", "10"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{{"--pdf", "o.pdf", "a.json", "--script", "vni"},
                      true,
                      false,
                      "",
                      "",
                      R::k522,
                      0,
                      0,
                      kNone},
        ArgumentsCase{
            {"--pdf", "o.pdf", "a.json", "--script"}, true, false, "", "", R::k522, 0, 0, kNone},
        ArgumentsCase{
            {"--pdf", "o.pdf", "a.json", "--tsv"}, true, false, "", "", R::k522, 0, 0, kNone}));

}  // namespace
}  // namespace nox::window

// `nox --pdf ...` read from the command line.
#include "window/PdfArguments.h"

#include "text/PathText.h"

#include <gtest/gtest.h>

namespace nox::window {
namespace {

using Arguments = std::vector<std::string>;
// Expected where no --script is given: the reader reports the absence and picks no default.
constexpr auto kNone = std::nullopt;

TEST(PdfArguments, OnlyAskedByAPdfAmongTheOptions)
{
    // In the last case "--" ends the options, so the "--pdf" after it is a file name and asks for
    // nothing.
    for (const Arguments& args : {Arguments{}, Arguments{"sheet.json"}, Arguments{"--", "--pdf"}})
        EXPECT_FALSE(ReadPdfArguments(args).asked) << testing::PrintToString(args);
}

// One command line that prints a sheet, with the job it must be read as. The paths are kept as
// text and turned into paths by the test.
struct SheetCase {
    Arguments arguments;
    std::string output;
    std::string sheet;
    std::optional<ruler::ScriptIndex> script;
};

class PdfSheetJob : public testing::TestWithParam<SheetCase> {};

// The options in any order, either word for the script without accents.
TEST_P(PdfSheetJob, ReadsTheSheetTheOutputAndTheScript)
{
    const SheetCase& c = GetParam();
    const PdfArguments read = ReadPdfArguments(c.arguments);
    EXPECT_TRUE(read.asked);
    // Stops here on a refusal, showing the problem text, as the job's fields would then say
    // nothing useful.
    ASSERT_EQ(read.problem, "");
    EXPECT_EQ(read.job.output, text::PathOf(c.output));
    EXPECT_EQ(read.job.sheetFile, text::PathOf(c.sheet));
    EXPECT_EQ(read.job.script, c.script);
}

// The value of --script may follow as its own argument or after "=", and both "plain" and
// "no-accents" give kNoAccents. In the last case "--" lets a sheet whose name starts with dashes
// through as a file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PdfSheetJob,
    testing::Values(
        SheetCase{{"--pdf", "out.pdf", "a.json"}, "out.pdf", "a.json", kNone},
        SheetCase{{"--pdf", "out.pdf", "a.json", "--script", "tcvn3"},
                  "out.pdf",
                  "a.json",
                  ruler::kTcvn3},
        SheetCase{{"--pdf", "out.pdf", "--script", "unicode", "house.noxsheet"},
                  "out.pdf",
                  "house.noxsheet",
                  ruler::kUnicode},
        SheetCase{{"house.noxsheet", "--script=plain", "--pdf", "out.pdf"},
                  "out.pdf",
                  "house.noxsheet",
                  ruler::kNoAccents},
        SheetCase{{"--script", "no-accents", "--pdf", "o.pdf", "h.noxsheet"},
                  "o.pdf",
                  "h.noxsheet",
                  ruler::kNoAccents},
        SheetCase{{"--pdf", "o.pdf", "--", "--odd.noxsheet"}, "o.pdf", "--odd.noxsheet", kNone}));

// One command line that prints a table instead of a sheet, with both lengths expected in whole
// millimetres whatever unit they were typed in.
struct TableCase {
    Arguments arguments;  // beside --pdf o.pdf, which comes first
    TableRuler ruler;
    int fromMm, toMm;
    std::optional<ruler::ScriptIndex> script;
};

class PdfTableJob : public testing::TestWithParam<TableCase> {};

// Lengths as nox-lookup reads them: a unit, or centimetres when none.
TEST_P(PdfTableJob, ReadsTheRulerAndTheLengths)
{
    const TableCase& c = GetParam();
    Arguments args{"--pdf", "o.pdf"};
    args.insert(args.end(), c.arguments.begin(), c.arguments.end());
    const PdfArguments read = ReadPdfArguments(args);
    ASSERT_EQ(read.problem, "");
    EXPECT_EQ(read.job.output, text::PathOf("o.pdf"));
    // A table job carries no sheet at all, which is how it is told from a sheet job.
    EXPECT_EQ(read.job.sheetFile, std::nullopt);
    EXPECT_EQ(read.job.table.ruler, c.ruler);
    EXPECT_EQ(read.job.table.fromMm, c.fromMm);
    EXPECT_EQ(read.job.table.toMm, c.toMm);
    EXPECT_EQ(read.job.script, c.script);
}

using R = TableRuler;
// A bare "70" is 70 cm, so 700 mm, and "1,5m" with a decimal comma is 1500 mm. Lengths between two
// millimetres are rounded inwards, so that the table never goes past what was asked: "70,04" is
// 700.4 mm and starts at 701, while "90.06cm" is 900.6 mm and ends at 900. The ruler may be typed
// "52.2" or "522". The longest end accepted here is 1500 cm, or 15000 mm.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PdfTableJob,
    testing::Values(TableCase{{"--good", "429", "700mm", "1500mm"}, R::k429, 700, 1500, kNone},
                    TableCase{{"--good", "429", "70", "150"}, R::k429, 700, 1500, kNone},
                    TableCase{{"--good", "52.2", "0.7m", "1,5m"}, R::k522, 700, 1500, kNone},
                    TableCase{{"--good", "522", "70,04", "90.06cm"}, R::k522, 701, 900, kNone},
                    TableCase{{"--good", "388", "0", "1500"}, R::k388, 0, 15000, kNone},
                    TableCase{{"--good", "all", "0", "15m", "--script", "unicode"},
                              R::kAll,
                              0,
                              15000,
                              ruler::kUnicode},
                    TableCase{{"--script", "no-accents", "--good", "429", "70cm", "150cm"},
                              R::k429,
                              700,
                              1500,
                              ruler::kNoAccents}));

// Command lines that do ask for a PDF but cannot be carried out.
class PdfRefused : public testing::TestWithParam<Arguments> {};

// `asked` stays true on a refusal, so a caller can tell a faulty PDF command from one that never
// mentioned --pdf. The wording is left open; it only has to be there and hold no line break.
TEST_P(PdfRefused, WithOneLineOfProblem)
{
    const PdfArguments read = ReadPdfArguments(GetParam());
    EXPECT_TRUE(read.asked);
    EXPECT_NE(read.problem, "");
    EXPECT_EQ(read.problem.find('\n'), std::string::npos);
}

// Among the refused: no output or no sheet, two sheets, --pdf given twice, and a sheet together
// with --good. For the table, "5.22" is no ruler although "52.2" is, a range from 10 down to 0 is
// backwards, and "1501" means 15010 mm, just past the 15000 mm accepted above. An unknown script,
// a missing script value and an unknown option are refused too.
INSTANTIATE_TEST_SUITE_P(CommandLines, PdfRefused,
                         testing::Values(Arguments{"--pdf"}, Arguments{"--pdf", "out.pdf"},
                                         Arguments{"--pdf", "--good", "522", "0", "10"},
                                         Arguments{"--pdf", "o.pdf", "a.json", "b.json"},
                                         Arguments{"--pdf", "o.pdf", "--pdf", "p.pdf", "a.json"},
                                         Arguments{"--pdf", "o.pdf", "a.json", "--good", "522", "0",
                                                   "10"},
                                         Arguments{"--pdf", "o.pdf", "--good", "5.22", "0", "10"},
                                         Arguments{"--pdf", "o.pdf", "--good", "522", "0"},
                                         Arguments{"--pdf", "o.pdf", "--good", "522", "10", "0"},
                                         Arguments{"--pdf", "o.pdf", "--good", "522", "0", "1501"},
                                         Arguments{"--pdf", "o.pdf", "--good", "522", "0", "10in"},
                                         Arguments{"--pdf", "o.pdf", "--good", "522", "zero", "10"},
                                         Arguments{"--pdf", "o.pdf", "a.json", "--script", "vni"},
                                         Arguments{"--pdf", "o.pdf", "a.json", "--script"},
                                         Arguments{"--pdf", "o.pdf", "a.json", "--tsv"}));

}  // namespace
}  // namespace nox::window

/*
 * Checks how a command line becomes a ProgramRequest through ReadProgramArguments, and how ReplyTo
 * turns a faulty one into text for the terminal. A table of cases covers running, help, version
 * and usage errors; separate tests cover names that are not UTF-8, the escaping of error lines and
 * the PDF options. PdfCommand is passed to both functions and to the help text, so that a program
 * without --pdf neither accepts nor mentions it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/PathText.h"
#include "window/ProgramArguments.h"

namespace nox::window {
namespace {

// One command line and the request expected from it. `error` is empty unless the action is
// kUsageError, and `sheetFile` is empty when no file is to be opened.
struct ProgramArgumentsCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores, as googletest demands.
    const char* name;
    std::vector<std::string> args;
    ProgramAction action;
    std::string sheetFile;
    std::string error;
};

class ProgramArgumentsTest : public testing::TestWithParam<ProgramArgumentsCase> {};

TEST_P(ProgramArgumentsTest, ReadsWhatIsAsked)
{
    const ProgramArgumentsCase& c = GetParam();
    // No case in the table has --pdf, so these results do not depend on PDF support.
    const ProgramRequest request = ReadProgramArguments(c.args, PdfCommand::kTaken);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.sheetFile, text::PathOf(c.sheetFile));
    EXPECT_EQ(request.error, c.error);
}

constexpr auto kRun = ProgramAction::kRun;
constexpr auto kHelp = ProgramAction::kHelp;
constexpr auto kVersion = ProgramAction::kVersion;
constexpr auto kError = ProgramAction::kUsageError;

INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramArgumentsTest,
    testing::Values(
        ProgramArgumentsCase{"Nothing", {}, kRun, "", ""},
        ProgramArgumentsCase{"OneFile", {"nhà.noxsheet"}, kRun, "nhà.noxsheet", ""},
        ProgramArgumentsCase{"Help", {"--help"}, kHelp, "", ""},
        ProgramArgumentsCase{"ShortHelp", {"-h"}, kHelp, "", ""},
        ProgramArgumentsCase{"Version", {"--version"}, kVersion, "", ""},
        // The first of them wins; nothing after it is read.
        ProgramArgumentsCase{"HelpBeforeABadOption", {"--help", "--bogus"}, kHelp, "", ""},
        ProgramArgumentsCase{"VersionAfterAFile", {"a.noxsheet", "--version"}, kVersion, "", ""},
        ProgramArgumentsCase{"DashFileAfterTheEnd", {"--", "-a.noxsheet"}, kRun, "-a.noxsheet", ""},
        ProgramArgumentsCase{"HelpAfterTheEndIsAFile", {"--", "--help"}, kRun, "--help", ""},
        // A lone "-" is a file name, as elsewhere it would be standard input.
        ProgramArgumentsCase{"LoneDash", {"-"}, kRun, "-", ""},
        ProgramArgumentsCase{
            "UnknownOption", {"--bogus"}, kError, "", "unknown option \"--bogus\" (see --help)"},
        ProgramArgumentsCase{"QtStyleOption",
                             {"-platform", "xcb"},
                             kError,
                             "",
                             "unknown option \"-platform\" (see --help)"},
        ProgramArgumentsCase{
            "TwoFiles", {"a.noxsheet", "b.noxsheet"}, kError, "", "give one sheet file at most"},
        ProgramArgumentsCase{"EmptyName", {""}, kError, "", "an empty file name"},
        // What the option holds cannot reach the terminal, nor fill it.
        ProgramArgumentsCase{"TerminalTitleOption",
                             {"--\x1b]0;owned\a"},
                             kError,
                             "",
                             R"(unknown option "--\x1b]0;owned\x07" (see --help))"},
        ProgramArgumentsCase{"OverrideInAnOption",
                             {"-\xe2\x80\xaex"},
                             kError,
                             "",
                             R"(unknown option "-\u202ex" (see --help))"},
        ProgramArgumentsCase{"LongOption",
                             {"--" + std::string(130000, 'a')},
                             kError,
                             "",
                             "unknown option \"--" + std::string(38, 'a') + "\"… (see --help)"},
        ProgramArgumentsCase{"VietnameseFile",
                             {"Cửa sổ phòng ngủ.noxsheet"},
                             kRun,
                             "Cửa sổ phòng ngủ.noxsheet",
                             ""}),
    [](const testing::TestParamInfo<ProgramArgumentsCase>& info) { return info.param.name; });

#ifndef _WIN32
// A file manager hands `nox %f` the name as the disk holds it.
TEST(ProgramArgumentsNameTest, ANameThatIsNotUtf8IsKeptByteForByte)
{
    // The byte e9 followed by a full stop is not valid UTF-8, so any detour through Unicode text
    // would change or lose it. native() compares the raw bytes of the path.
    const ProgramRequest request = ReadProgramArguments({"caf\xe9.noxsheet"}, PdfCommand::kTaken);
    EXPECT_EQ(request.action, ProgramAction::kRun);
    EXPECT_EQ(request.sheetFile.native(), "caf\xe9.noxsheet");
    // The PDF options are read on a path of their own, so both the output and the sheet are
    // checked for the same rule.
    const ProgramRequest pdf =
        ReadProgramArguments({"--pdf", "out\xff.pdf", "caf\xe9.noxsheet"}, PdfCommand::kTaken);
    EXPECT_EQ(pdf.action, ProgramAction::kPdf);
    EXPECT_EQ(pdf.pdf.output.native(), "out\xff.pdf");
    // The sheet is optional in a PDF job and must be there before it is dereferenced below.
    ASSERT_TRUE(pdf.pdf.sheetFile);
    EXPECT_EQ(pdf.pdf.sheetFile->native(), "caf\xe9.noxsheet");
}
#endif

// Every error line, whatever it quotes, is one line with nothing in it that
// a terminal would act on.
TEST(ProgramArgumentsReplyTest, AnErrorLineIsEscaped)
{
    // The three quote an unknown option, a ruler name and a script name. The bytes c2 9b are
    // U+009B, a control character that some terminals take as the start of a command, just like
    // ESC followed by "[".
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--\x1b[2J"},
             {"--pdf", "o.pdf", "--good", "\x1b]0;x\a", "0", "1"},
             {"--pdf", "o.pdf", "a.noxsheet", "--script", "\xc2\x9b\n"}}) {
        const ProgramReply reply =
            ReplyTo(ReadProgramArguments(args, PdfCommand::kTaken), "nox", PdfCommand::kTaken);
        EXPECT_TRUE(reply.isError);
        // The first line break is also the last character, so the line is ended once and not
        // broken before that.
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << reply.text;
        EXPECT_EQ(reply.text.find_first_of("\x1b\a"), std::string::npos) << reply.text;
        // Searched as a pair, since c2 also begins harmless characters such as "§".
        EXPECT_EQ(reply.text.find("\xc2\x9b"), std::string::npos) << reply.text;
    }
}

// nox writes PDFs from its command line; nox.exe knows no --pdf and its help
// names none.
TEST(ProgramArgumentsPdfTest, OnlyTheProgramThatWritesPdfsTakesPdf)
{
    const std::vector<std::string> args{"--pdf", "out.pdf", "nhà.noxsheet"};
    const ProgramRequest taken = ReadProgramArguments(args, PdfCommand::kTaken);
    EXPECT_EQ(taken.action, ProgramAction::kPdf);
    EXPECT_EQ(taken.pdf.output, text::PathOf("out.pdf"));
    EXPECT_EQ(taken.pdf.sheetFile, text::PathOf("nhà.noxsheet"));
    // The two lengths are missing after the ruler, and the error has to come through from the PDF
    // options to the reply.
    const ProgramRequest bad =
        ReadProgramArguments({"--pdf", "out.pdf", "--good", "600"}, PdfCommand::kTaken);
    EXPECT_EQ(bad.action, ProgramAction::kUsageError);
    // rfind with position 0 can only match at the start, so the reply must begin with the
    // program's name.
    EXPECT_EQ(ReplyTo(bad, "nox", PdfCommand::kTaken).text.rfind("nox: --good needs", 0), 0u);
    // --pdf is found wherever it comes among the options, not after "--".
    const ProgramRequest later = ReadProgramArguments(
        {"--script", "plain", "nhà.noxsheet", "--pdf", "out.pdf"}, PdfCommand::kTaken);
    EXPECT_EQ(later.action, ProgramAction::kPdf);
    EXPECT_EQ(later.pdf.output, text::PathOf("out.pdf"));
    EXPECT_EQ(later.pdf.script, ruler::kNoAccents);
    // Help and version win on either side of --pdf, even though no sheet is named and the PDF
    // command alone would be refused.
    EXPECT_EQ(ReadProgramArguments({"--pdf", "o.pdf", "--help"}, PdfCommand::kTaken).action,
              ProgramAction::kHelp);
    EXPECT_EQ(ReadProgramArguments({"--version", "--pdf", "o.pdf"}, PdfCommand::kTaken).action,
              ProgramAction::kVersion);
    const ProgramRequest named = ReadProgramArguments({"--", "--pdf"}, PdfCommand::kTaken);
    EXPECT_EQ(named.action, ProgramAction::kRun);
    EXPECT_EQ(named.sheetFile, text::PathOf("--pdf"));

    // The same arguments as at the top: without PDF support, --pdf is refused like any unknown
    // option, and the output and sheet after it are not looked at.
    const ProgramRequest notTaken = ReadProgramArguments(args, PdfCommand::kNotTaken);
    EXPECT_EQ(notTaken.action, ProgramAction::kUsageError);
    EXPECT_EQ(notTaken.error, "unknown option \"--pdf\" (see --help)");
    EXPECT_NE(ProgramHelpText(PdfCommand::kTaken).find("--pdf OUT.pdf --good"), std::string::npos);
    EXPECT_EQ(ProgramHelpText(PdfCommand::kNotTaken).find("--pdf"), std::string::npos);
}

}  // namespace
}  // namespace nox::window

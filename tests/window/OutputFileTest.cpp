/*
 * Checks WriteOutputFile on real files in a sandbox folder: which outputs it takes, which it
 * refuses and what is left on disk afterwards. A sheet is put in place before each test, and the
 * tests that use WritePdf count in `writes` how often the painting callback ran, so a count of
 * zero shows that a refusal came before any painting. Bytes and folder entries are compared at the
 * end, since the returned problem alone would not show a damaged file or a leftover one.
 */
#include "window/OutputFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/files/FileSandbox.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace nox::window {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSheet = "{\"format\": \"nox-sheet\"}";
// Differs from all that the callbacks write, so comparing bytes tells a kept file from a replaced
// one.
constexpr const char* kOldPdf = "%PDF-1.4 the old, good one";

class OutputFileTest : public files::FileSandbox {
protected:
    void SetUp() override
    {
        FileSandbox::SetUp();
        files::Put(Sheet(), kSheet);
    }

    fs::path Sheet() const { return At("house.noxsheet"); }

    // Writes a small PDF, counting the calls.
    SheetFileProblem WritePdf(const fs::path& output)
    {
        return WriteOutputFile(output, Sheet(), [this](files::FileReplacement& replacement) {
            ++writes;
            return replacement.Write("%PDF-1.4 new");
        });
    }

    // googletest builds a new fixture for each test, so the count starts at zero every time.
    int writes = 0;
};

TEST_F(OutputFileTest, APdfBesideItsSheetIsWritten)
{
    EXPECT_EQ(WritePdf(At("house.pdf")), SheetFileProblem::kNone);
    EXPECT_EQ(files::Bytes(At("house.pdf")), "%PDF-1.4 new");
    EXPECT_EQ(files::Bytes(Sheet()), kSheet);
    // The sheet and the PDF: a temporary file left behind would make three.
    EXPECT_EQ(Entries().size(), 2u);
}

// By its own name, another spelling of it or a hard link: never painted.
TEST_F(OutputFileTest, TheSheetItselfIsRefusedHoweverItIsNamed)
{
    fs::create_directory(At("sub"));
    // A hard link shares the sheet's data under an unrelated name, so comparing path texts, even
    // normalized ones, would not catch it.
    fs::create_hard_link(Sheet(), At("hard.pdf"));
    for (const fs::path& output : {Sheet(), At("sub/../house.noxsheet"), At("hard.pdf")}) {
        EXPECT_EQ(WritePdf(output), SheetFileProblem::kSameAsInput) << output;
        EXPECT_EQ(files::Bytes(Sheet()), kSheet);
    }
#ifndef _WIN32
    fs::create_symlink("house.noxsheet", At("link.pdf"));
    EXPECT_EQ(WritePdf(At("link.pdf")), SheetFileProblem::kSameAsInput);
    // symlink_status does not follow the link, so this fails if the link itself was replaced by a
    // plain file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(At("link.pdf"))));
#endif
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(files::Bytes(Sheet()), kSheet);
}

TEST_F(OutputFileTest, RefusedFilesAreToldBeforeAnythingIsPainted)
{
    fs::create_directory(At("folder.pdf"));
    EXPECT_EQ(WritePdf(At("folder.pdf")), SheetFileProblem::kNotAFile);
    files::Put(At("kept.pdf"), kOldPdf);
    fs::permissions(At("kept.pdf"), fs::perms::owner_read);
    EXPECT_EQ(WritePdf(At("kept.pdf")), SheetFileProblem::kReadOnly);
    EXPECT_EQ(WritePdf(At("missing/house.pdf")), SheetFileProblem::kCannotWrite);
#ifndef _WIN32
    // A plain open of a pipe for writing waits for a reader, so the refusal has to come from the
    // kind of file.
    ASSERT_EQ(::mkfifo(At("pipe.pdf").c_str(), 0600), 0);
    EXPECT_EQ(WritePdf(At("pipe.pdf")), SheetFileProblem::kNotAFile);
#endif
    EXPECT_EQ(writes, 0);
    fs::permissions(At("kept.pdf"), fs::perms::owner_all);
    EXPECT_EQ(files::Bytes(At("kept.pdf")), kOldPdf);
}

// A write that fails on the way, or is cancelled, leaves the old PDF whole.
TEST_F(OutputFileTest, AWriteGivenUpKeepsTheOldPdfAndLeavesNoTwin)
{
    files::Put(At("house.pdf"), kOldPdf);
    // Counted with the old PDF already there, so an equal count later means that nothing was added
    // or lost.
    const std::size_t before = Entries().size();
    EXPECT_EQ(WriteOutputFile(At("house.pdf"), Sheet(),
                              [](files::FileReplacement& replacement) {
                                  replacement.Write("%PDF-1.4 half");
                                  // Some bytes are already written at this point; returning false
                                  // is what gives the write up and yields kCannotWrite.
                                  return false;
                              }),
              SheetFileProblem::kCannotWrite);
    EXPECT_EQ(files::Bytes(At("house.pdf")), kOldPdf);
    EXPECT_EQ(Entries().size(), before);
}

TEST_F(OutputFileTest, ATableHasNoInputToKeep)
{
    EXPECT_EQ(WriteOutputFile(At("good.pdf"), {},
                              [](files::FileReplacement& replacement) {
                                  return replacement.Write("%PDF-1.4 table");
                              }),
              SheetFileProblem::kNone);
    EXPECT_EQ(files::Bytes(At("good.pdf")), "%PDF-1.4 table");
}

}  // namespace
}  // namespace nox::window

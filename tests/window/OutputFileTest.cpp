#include "window/OutputFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace nox::window {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSheet = "{\"format\": \"nox-sheet\"}";
constexpr const char* kOldPdf = "%PDF-1.4 the old, good one";

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
                 / ("nox-output-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        Put(Sheet(), kSheet);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path At(const char* name) const { return folder / name; }
    fs::path Sheet() const { return At("house.noxsheet"); }

    static std::string Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::size_t Entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    // Writes a small PDF, counting the calls.
    SheetFileProblem WritePdf(const fs::path& output)
    {
        return WriteOutputFile(output, Sheet(), [this](files::FileReplacement& replacement) {
            ++writes;
            return replacement.Write("%PDF-1.4 new");
        });
    }

    fs::path folder;
    int writes = 0;
};

TEST_F(OutputFileTest, APdfBesideItsSheetIsWritten)
{
    EXPECT_EQ(WritePdf(At("house.pdf")), SheetFileProblem::kNone);
    EXPECT_EQ(Bytes(At("house.pdf")), "%PDF-1.4 new");
    EXPECT_EQ(Bytes(Sheet()), kSheet);
    EXPECT_EQ(Entries(), 2u);
}

// By its own name, another spelling of it or a hard link: never painted.
TEST_F(OutputFileTest, TheSheetItselfIsRefusedHoweverItIsNamed)
{
    fs::create_directory(At("sub"));
    fs::create_hard_link(Sheet(), At("hard.pdf"));
    for (const fs::path& output : {Sheet(), At("sub/../house.noxsheet"), At("hard.pdf")}) {
        EXPECT_EQ(WritePdf(output), SheetFileProblem::kSameAsInput) << output;
        EXPECT_EQ(Bytes(Sheet()), kSheet);
    }
#ifndef _WIN32
    fs::create_symlink("house.noxsheet", At("link.pdf"));
    EXPECT_EQ(WritePdf(At("link.pdf")), SheetFileProblem::kSameAsInput);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(At("link.pdf"))));
#endif
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Bytes(Sheet()), kSheet);
}

TEST_F(OutputFileTest, RefusedFilesAreToldBeforeAnythingIsPainted)
{
    fs::create_directory(At("folder.pdf"));
    EXPECT_EQ(WritePdf(At("folder.pdf")), SheetFileProblem::kNotAFile);
    Put(At("kept.pdf"), kOldPdf);
    fs::permissions(At("kept.pdf"), fs::perms::owner_read);
    EXPECT_EQ(WritePdf(At("kept.pdf")), SheetFileProblem::kReadOnly);
    EXPECT_EQ(WritePdf(At("missing/house.pdf")), SheetFileProblem::kCannotWrite);
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(At("pipe.pdf").c_str(), 0600), 0);
    EXPECT_EQ(WritePdf(At("pipe.pdf")), SheetFileProblem::kNotAFile);
#endif
    EXPECT_EQ(writes, 0);
    fs::permissions(At("kept.pdf"), fs::perms::owner_all);
    EXPECT_EQ(Bytes(At("kept.pdf")), kOldPdf);
}

// A write that fails on the way, or is cancelled, leaves the old PDF whole.
TEST_F(OutputFileTest, AWriteGivenUpKeepsTheOldPdfAndLeavesNoTwin)
{
    Put(At("house.pdf"), kOldPdf);
    const std::size_t before = Entries();
    EXPECT_EQ(WriteOutputFile(At("house.pdf"), Sheet(),
                              [](files::FileReplacement& replacement) {
                                  replacement.Write("%PDF-1.4 half");
                                  return false;
                              }),
              SheetFileProblem::kCannotWrite);
    EXPECT_EQ(Bytes(At("house.pdf")), kOldPdf);
    EXPECT_EQ(Entries(), before);
}

TEST_F(OutputFileTest, ATableHasNoInputToKeep)
{
    EXPECT_EQ(WriteOutputFile(At("good.pdf"), {},
                              [](files::FileReplacement& replacement) {
                                  return replacement.Write("%PDF-1.4 table");
                              }),
              SheetFileProblem::kNone);
    EXPECT_EQ(Bytes(At("good.pdf")), "%PDF-1.4 table");
}

}  // namespace
}  // namespace nox::window

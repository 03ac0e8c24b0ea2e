/*
 * Saves, opens and exports sheets on the real file system, each test in a temporary folder of its
 * own. The bytes on disk are compared with what SheetJson gives, so these tests cover the file
 * handling and leave the format to the JSON tests. Failures are made with real obstacles, such as
 * a missing folder or a folder in the file's place, and the folder's entries are counted
 * afterwards to catch leftovers.
 */
#include "window/SheetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace nox::window {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after it.
class SheetFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path()
                 / ("nox-sheet-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path At(const char* name) const { return folder / fs::path(name); }

    static std::string Bytes(const fs::path& path)
    {
        // Binary mode matters on Windows, where text mode would turn CR LF into LF and hide a
        // difference in the bytes.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& bytes)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the code under test opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Counts files and folders alike, directly inside the test's folder and not below it.
    std::size_t Entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
};

Sheet OneBed()
{
    SheetItem bed;
    bed.label = u"Giường ngủ";
    bed.objectKey = "bed";
    bed.lengthsMm = {1280, 2100};
    return {u"Phòng ngủ", 5, {bed}};
}

TEST_F(SheetFileTest, ASavedSheetOpensAgain)
{
    const fs::path path = At("nhà.json");
    ASSERT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kNone);
    EXPECT_EQ(Bytes(path), SheetJson(OneBed()));
    const SheetReading reading = OpenSheetFile(path);
    ASSERT_EQ(reading.problem, SheetFileProblem::kNone);
    EXPECT_EQ(SheetJson(reading.sheet), SheetJson(OneBed()));
}

// The rename replaces the old file on Windows too, and the temporary twin is gone.
TEST_F(SheetFileTest, SavingReplacesTheOldFileAndLeavesNothingBeside)
{
    const fs::path path = At("sheet.json");
    // The old content is the longer one on purpose: a save that wrote over it without cutting it
    // off would leave its tail behind.
    Put(path, "old bytes, longer than the new ones will be ........................................"
              "................................................................................");
    ASSERT_EQ(SaveSheetFile(path, Sheet{}), SheetFileProblem::kNone);
    EXPECT_EQ(Bytes(path), SheetJson(Sheet{}));
    ASSERT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kNone);
    EXPECT_EQ(Bytes(path), SheetJson(OneBed()));
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(SheetFileTest, AFailedSaveKeepsTheOldFile)
{
    const fs::path path = At("sheet.json");
    // The parent folder does not exist, and saving reports this instead of creating it.
    EXPECT_EQ(SaveSheetFile(At("missing/sheet.json"), OneBed()), SheetFileProblem::kCannotWrite);
    // A folder where the file should be: the rename cannot put a file over it.
    fs::create_directory(path);
    EXPECT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kCannotWrite);
    EXPECT_TRUE(fs::is_directory(path));
    // The one entry is the folder made above; a second would be a temporary file left by the
    // failed save.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(SheetFileTest, FilesThatCannotBeOpened)
{
    EXPECT_EQ(OpenSheetFile(At("missing.json")).problem, SheetFileProblem::kCannotRead);
    fs::create_directory(At("folder.json"));
    EXPECT_EQ(OpenSheetFile(At("folder.json")).problem, SheetFileProblem::kCannotRead);
    // Spaces alone would count as damaged JSON, so kTooLarge shows that the size is judged before
    // the content.
    Put(At("huge.json"), std::string(kLargestSheetFileBytes + 1, ' '));
    EXPECT_EQ(OpenSheetFile(At("huge.json")).problem, SheetFileProblem::kTooLarge);
    Put(At("cut.json"), SheetJson(OneBed()).substr(0, 40));
    EXPECT_EQ(OpenSheetFile(At("cut.json")).problem, SheetFileProblem::kDamaged);
    // At the cap exactly a file is read (and then found to be no sheet).
    Put(At("full.json"), "[" + std::string(kLargestSheetFileBytes - 2, ' ') + "]");
    EXPECT_EQ(OpenSheetFile(At("full.json")).problem, SheetFileProblem::kNotASheet);
}

TEST_F(SheetFileTest, TheCsvExportIsWrittenAsTheSheetCsv)
{
    const fs::path path = At("bảng.csv");
    ASSERT_EQ(ExportSheetCsv(path, OneBed()), SheetFileProblem::kNone);
    // Only the mark and the start of the header are compared; the rows are the CSV test's matter.
    EXPECT_TRUE(Bytes(path).starts_with("\xEF\xBB\xBFlabel,object,"));
    EXPECT_EQ(ExportSheetCsv(At("missing/x.csv"), OneBed()), SheetFileProblem::kCannotWrite);
}

}  // namespace
}  // namespace nox::window

#include "window/SheetFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "text/PathText.h"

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
    EXPECT_EQ(SaveSheetFile(At("missing/sheet.json"), OneBed()), SheetFileProblem::kCannotWrite);
    // A folder where the file should be is never written into.
    fs::create_directory(path);
    EXPECT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kNotAFile);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Entries(), 1u);
}

// What the user set on the file stays as it was, and the shells are told
// what they must say.
TEST_F(SheetFileTest, SavingKeepsWhatTheUserSetOnTheFile)
{
    const fs::path path = At("phòng.noxsheet");
    Put(path, "{}");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kReadOnly);
    EXPECT_EQ(Bytes(path), "{}");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    fs::create_hard_link(path, At("copy.noxsheet"));
    EXPECT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kLinkSplit);
    EXPECT_TRUE(IsWritten(SheetFileProblem::kLinkSplit));
    EXPECT_EQ(Bytes(path), SheetJson(OneBed()));
    EXPECT_EQ(Bytes(At("copy.noxsheet")), "{}");
    EXPECT_EQ(Entries(), 2u);
#ifndef _WIN32
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(path.filename(), At("link.noxsheet"));
    ASSERT_EQ(ExportSheetCsv(At("link.noxsheet"), OneBed()), SheetFileProblem::kNone);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(At("link.noxsheet"))));
    EXPECT_TRUE(Bytes(path).starts_with("\xEF\xBB\xBF"));
#endif
}

#ifndef _WIN32
// Its twin has a short name of its own, so a long name is no trouble.
TEST_F(SheetFileTest, ASheetWithA235ByteNameIsSavedInPlace)
{
    const fs::path path = At((std::string(226, 'x') + ".noxsheet").c_str());
    Put(path, "{}");
    EXPECT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kNone);
    EXPECT_EQ(Bytes(path), SheetJson(OneBed()));
    EXPECT_EQ(Entries(), 1u);
}
#endif

// What a killed save left beside the sheet goes when the sheet is opened again.
TEST_F(SheetFileTest, OpeningRemovesAStaleTwin)
{
    const fs::path path = At("sheet.noxsheet");
    ASSERT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kNone);
    const fs::path twin = At("sheet.noxsheet.nox-tmp-12345");
    Put(twin, SheetJson(OneBed()).substr(0, 10));
    fs::last_write_time(twin, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(OpenSheetFile(path).problem, SheetFileProblem::kNone);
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

// A sheet's file under any name the disk holds, from the text the program was
// handed (text::PathOf) to the line the user reads (text::ShownPath): saved,
// opened again, and named in the message once it is gone.
TEST_F(SheetFileTest, AnyNameTheDiskHoldsOpensAndIsNamedInMessages)
{
    const struct {
        std::string given;     // the file's name, as an argument gives it
        std::u16string shown;  // the name in the message
    } cases[] = {
        {"house.noxsheet", u"house.noxsheet"},
        {"Cửa sổ phòng ngủ.noxsheet", u"Cửa sổ phòng ngủ.noxsheet"},
        {"gnp\xe2\x80\xae.noxsheet", u"gnp\\u202e.noxsheet"},
#ifndef _WIN32
        // Made on a Latin-1 system; Windows names are UTF-16 and have no such
        // bytes, nor control characters.
        {"caf\xe9.noxsheet", u"caf\\xe9.noxsheet"},
        {"a\x1b]0;x\x07.noxsheet", u"a\\x1b]0;x\\x07.noxsheet"},
#endif
    };
    for (const auto& c : cases) {
        const fs::path path = folder / text::PathOf(c.given);
        ASSERT_EQ(SaveSheetFile(path, OneBed()), SheetFileProblem::kNone) << c.given;
        const SheetReading reading = OpenSheetFile(path);
        ASSERT_EQ(reading.problem, SheetFileProblem::kNone) << c.given;
        EXPECT_EQ(SheetJson(reading.sheet), SheetJson(OneBed())) << c.given;
        fs::remove(path);
        EXPECT_EQ(OpenSheetFile(path).problem, SheetFileProblem::kCannotRead) << c.given;
        EXPECT_EQ(SheetFileMessage(SheetFileProblem::kCannotRead, text::ShownPath(path.filename()),
                                   ruler::kUnicode),
                  u"Không đọc được tệp \"" + c.shown + u"\".");
    }
}

}  // namespace
}  // namespace nox::window

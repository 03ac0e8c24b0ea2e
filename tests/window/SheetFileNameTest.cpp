// A sheet's file under any name the disk holds: saved, opened again and
// named in a message through the same path, from the text the program was
// handed (text::PathOf) to the line the user reads (text::ShownPath).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "text/PathText.h"
#include "window/SheetFile.h"
#include "window/SheetFileProblem.h"

namespace nox::window {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* name;
    std::string given;     // the file's name, as an argument gives it
    std::u16string shown;  // the name in the message
};

class SheetFileNameTest : public testing::TestWithParam<NameCase> {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
                 / ("nox-sheet-name-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

Sheet OneDoor()
{
    SheetItem door;
    door.label = u"Cửa phòng ngủ";
    door.objectKey = "door";
    door.lengthsMm = {810, 2120};
    return {u"Nhà anh Minh", 5, {door}};
}

TEST_P(SheetFileNameTest, OpensUnderItsNameAndIsNamedInMessages)
{
    const fs::path path = folder / text::PathOf(GetParam().given);
    ASSERT_EQ(SaveSheetFile(path, OneDoor()), SheetFileProblem::kNone);
    const SheetReading reading = OpenSheetFile(path);
    ASSERT_EQ(reading.problem, SheetFileProblem::kNone);
    EXPECT_EQ(reading.sheet.title, OneDoor().title);
    ASSERT_EQ(reading.sheet.items.size(), 1u);
    EXPECT_EQ(reading.sheet.items[0].label, OneDoor().items[0].label);

    // The same name, once the file is gone.
    fs::remove(path);
    EXPECT_EQ(OpenSheetFile(path).problem, SheetFileProblem::kCannotRead);
    EXPECT_EQ(SheetFileMessage(SheetFileProblem::kCannotRead, text::ShownPath(path.filename()),
                               ruler::kUnicode),
              u"Không đọc được tệp \"" + GetParam().shown + u"\".");
}

INSTANTIATE_TEST_SUITE_P(
    Names, SheetFileNameTest,
    testing::Values(
        NameCase{"Plain", "house.noxsheet", u"house.noxsheet"},
        NameCase{"Vietnamese", "Cửa sổ phòng ngủ.noxsheet", u"Cửa sổ phòng ngủ.noxsheet"},
#ifndef _WIN32
        // Made on a Latin-1 system; Windows names are UTF-16 and have no such bytes.
        NameCase{"NotUtf8", "caf\xe9.noxsheet", u"caf\\xe9.noxsheet"},
        NameCase{"ControlCharacters", "a\x1b]0;x\x07.noxsheet", u"a\\x1b]0;x\\x07.noxsheet"},
#endif
        NameCase{"RightToLeftOverride", "gnp\xe2\x80\xae.noxsheet", u"gnp\\u202e.noxsheet"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nox::window

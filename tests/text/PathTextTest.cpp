// A file's path from the text the program is handed to the system and back,
// and its name as messages show it. On Linux the names are bytes, UTF-8 or not;
// on Windows (under Wine) they are UTF-16, read from UTF-8.
#include "text/PathText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "text/EscapedText.h"
#include "text/Utf8.h"

namespace nox::text {
namespace {

namespace fs = std::filesystem;

struct PathCase {
    const char* name;
    std::string given;     // as an argument or a kept name gives it
    std::u16string shown;  // what ShownPath shows of it
    bool text;             // whether Utf8Path gives it back
};

class PathTextTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathTextTest, KeepsTheNameAndShowsIt)
{
    const PathCase& c = GetParam();
    const fs::path path = PathOf(c.given);
    EXPECT_EQ(ShownPath(path), c.shown);
    const std::optional<std::string> back = Utf8Path(path);
    EXPECT_EQ(back.has_value(), c.text);
    if (back) {
        EXPECT_EQ(*back, c.given);
        EXPECT_EQ(PathOf(*back), path);
    }
}

const std::string kLongName(400, 'a');

INSTANTIATE_TEST_SUITE_P(
    Names, PathTextTest,
    testing::Values(
        PathCase{"Plain", "house.noxsheet", u"house.noxsheet", true},
        PathCase{"Vietnamese", "Cửa sổ phòng ngủ.noxsheet", u"Cửa sổ phòng ngủ.noxsheet", true},
        PathCase{"VietnameseFolders", "Nhà/Tầng 2/phòng ngủ.noxsheet",
                 u"Nhà/Tầng 2/phòng ngủ.noxsheet", true},
        PathCase{"Emoji", "\U0001F3E0.noxsheet", u"\U0001F3E0.noxsheet", true},
        // A name with a terminal's title sequence in it shows as text.
        PathCase{"ControlCharacters", "a\x1b]0;x\x07.noxsheet", u"a\\x1b]0;x\\x07.noxsheet", true},
        PathCase{"RightToLeftOverride",
                 "gnp.\xe2\x80\xae"
                 "exe",
                 u"gnp.\\u202eexe", true},
        PathCase{"LongName", kLongName, std::u16string(kQuotedPathCharacters, u'a') + u"…", true}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(PathText, AWholePathIsAbsoluteAndPlain)
{
    const fs::path current = fs::current_path();
    EXPECT_EQ(WholePath(PathOf("a/./b/../phòng.noxsheet")), current / PathOf("a/phòng.noxsheet"));
    EXPECT_TRUE(WholePath(PathOf("phòng.noxsheet")).is_absolute());
}

// The name reaches the disk as it was given: a file made through the path is
// listed under that name, and opened through the name read back.
class PathOnDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder =
            fs::temp_directory_path() / ("nox-path-text-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The one file in the folder after writing to name, and what it holds.
    void WriteAndFind(const fs::path& name)
    {
        std::ofstream(folder / name, std::ios::binary) << "sheet";
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            ++count;
            EXPECT_EQ(entry.path().filename().native(), name.native());
        }
        EXPECT_EQ(count, 1);
        std::string content;
        std::ifstream(folder / name, std::ios::binary) >> content;
        EXPECT_EQ(content, "sheet");
    }
    fs::path folder;
};

TEST_F(PathOnDiskTest, AVietnameseNameIsTheSameFile)
{
    const fs::path name = PathOf("Cửa sổ phòng ngủ.noxsheet");
#ifdef _WIN32
    EXPECT_EQ(name.native(), L"C\u1eeda s\u1ed5 ph\u00f2ng ng\u1ee7.noxsheet");
#endif
    WriteAndFind(name);
}

#ifndef _WIN32
// What a file manager hands `nox %f` for a name made on a Latin-1 system.
TEST_F(PathOnDiskTest, ANameThatIsNotUtf8IsKeptByteForByte)
{
    const fs::path name = PathOf("caf\xe9.noxsheet");
    EXPECT_EQ(name.native(), "caf\xe9.noxsheet");
    WriteAndFind(name);
    EXPECT_EQ(ShownPath(folder / name), Utf16FromUtf8(folder.native()) + u"/caf\\xe9.noxsheet");
    EXPECT_EQ(ShownPath(name.filename()), u"caf\\xe9.noxsheet");
    // The settings keep text: such a name is not offered to them.
    EXPECT_EQ(Utf8Path(name), std::nullopt);
    EXPECT_EQ(ShownPath(PathOf("\xff\xfe")), u"\\xff\\xfe");
}
#else
// A name Windows holds may have a surrogate without its partner: it is shown,
// and not given to the settings as text.
TEST(PathText, ALoneSurrogateIsShownAndNotText)
{
    const fs::path name(std::wstring{L'a', wchar_t(0xD800), L'.', L'n'});
    EXPECT_EQ(ShownPath(name), u"a\\ud800.n");
    EXPECT_EQ(Utf8Path(name), std::nullopt);
}
#endif

}  // namespace
}  // namespace nox::text

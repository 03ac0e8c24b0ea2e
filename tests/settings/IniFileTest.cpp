// The store's own INI writing changes one line and keeps the rest of the
// file as the user wrote it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "settings/IniFile.h"
#include "settings/Registry.h"
#include "tests/settings/StoreSandbox.h"

namespace nox::settings {
namespace {

// One case: the whole file text before, the arguments of Set, and the whole text after, so a
// changed byte anywhere outside the edited line fails it.
struct Edit {
    const char* label;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// A new key goes behind the last non-blank line of its section, and its line break follows the
// file's own: CRLF, LF or a lone CR, with CRLF for an empty file. A replaced line keeps the file's
// spelling of the key but loses the blanks around key and value.
const Edit kEdits[] = {
    {"CommentsAndBlankLinesKept",
     "; settings\n\n[Options]\nShow Tips next Time=1\n\n[Other]\nx=1\n", "Options",
     "Show Tips at Startup", "1",
     "; settings\n\n[Options]\nShow Tips next Time=1\nShow Tips at Startup=1\n\n[Other]\nx=1\n"},
    {"ValueReplacedInPlace", "[Options]\r\n  Show Tips at Startup = 0  \r\nx=1\r\n", "options",
     "show tips at startup", "1", "[Options]\r\nShow Tips at Startup=1\r\nx=1\r\n"},
    {"CarriageReturnLineFeedKept", "[Other]\r\nx=1\r\n", "Options", "k", "v",
     "[Other]\r\nx=1\r\n[Options]\r\nk=v\r\n"},
    {"CarriageReturnsKept", "[Options]\rx=1\r", "Options", "k", "v", "[Options]\rx=1\rk=v\r"},
    {"LastLineFinished", "[Options]\nx=1", "Options", "k", "v", "[Options]\nx=1\nk=v\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBFx=1\n", "", "k", "v", "\xEF\xBB\xBFx=1\nk=v\n"},
    {"FirstKeyOfTheFile", "[A]\n", "", "k", "v", "k=v\n[A]\n"},
    {"EmptyFileGetsWindowsLineBreaks", "", "Options", "k", "v", "[Options]\r\nk=v\r\n"},
    {"KeyWithoutValue", "[A]\nflag\n", "A", "flag", "on", "[A]\nflag=on\n"},
};

class IniEditTest : public ::testing::TestWithParam<Edit> {};

TEST_P(IniEditTest, ChangesOnlyItsLine)
{
    const Edit& c = GetParam();
    IniFile ini(c.before);
    EXPECT_TRUE(ini.Set(c.section, c.key, c.value));
    EXPECT_EQ(ini.Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Layout, IniEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.label); });

// Set compares with the trimmed value: " v " already equals "v", so it answers false and the
// blanks stay.
TEST(IniFileTest, SameValueLeavesTheFileAlone)
{
    IniFile ini("[Options]\nk = v \n");
    EXPECT_FALSE(ini.Set("Options", "k", "v"));
    EXPECT_EQ(ini.Text(), "[Options]\nk = v \n");
}

TEST(IniFileTest, FileWithZeroBytesIsNotWritten)
{
    const test::StoreSandbox sandbox;
    const std::filesystem::path path = sandbox.Folder() / "utf16.ini";
    // The length is given because a plain literal would end at its first zero byte, after three
    // bytes.
    const std::string utf16("\xFF\xFE[\0A\0]\0\r\0\n\0", 12);
    std::ofstream(path, std::ios::binary) << utf16;
    // The answer is 0 although nothing is written, so only the bytes read back below can show that
    // the file was left alone.
    EXPECT_EQ(WriteSetting(path.string(), "A", "k", "S", std::string("v")), 0);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()),
              utf16);
}

}  // namespace
}  // namespace nox::settings

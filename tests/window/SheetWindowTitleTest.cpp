#include "window/SheetWindowTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace nox::window {
namespace {

TEST(SheetWindowTitle, TheMarkTheSheetsNameAndTheWindowsName)
{
    const struct {
        std::u16string sheetTitle;
        std::u16string fileName;
        bool modified;
        ruler::ScriptIndex script;
        std::u16string shown;
    } cases[] = {
        {u"", u"", false, ruler::kUnicode, u"Bảng kích thước"},
        {u"", u"", true, ruler::kNoAccents, u"*Bang kich thuoc"},
        {u"", u"nhà.json", false, ruler::kNoAccents, u"nhà.json - Bang kich thuoc"},
        {u"", u"nhà.json", true, ruler::kUnicode, u"*nhà.json - Bảng kích thước"},
        {u"Nhà ông Ba", u"nhà.json", true, ruler::kUnicode, u"*Nhà ông Ba - Bảng kích thước"},
        {u"Nhà ông Ba", u"", false, ruler::kNoAccents, u"Nhà ông Ba - Bang kich thuoc"},
        {u"  ", u"nhà.json", false, ruler::kUnicode, u"nhà.json - Bảng kích thước"},
        // The system font of title bars reads Unicode, not TCVN3 codes.
        {u"Nhà ông Ba", u"", true, ruler::kTcvn3, u"*Nhà ông Ba - Bảng kích thước"},
        // Control characters would set no title bar's title, but a right-to-left
        // override would turn the name around and a line break split it.
        {u"\x1b]0;x\aNhà", u"", false, ruler::kUnicode, u"]0;xNhà - Bảng kích thước"},
        {u"Nhà\u202e ông Ba\u2066", u"", false, ruler::kUnicode, u"Nhà ông Ba - Bảng kích thước"},
        {u"Nhà\nông\tBa", u"", false, ruler::kUnicode, u"NhàôngBa - Bảng kích thước"},
        {u"\u200e\u200f\u061c\u2028", u"nhà.json", false, ruler::kUnicode,
         u"nhà.json - Bảng kích thước"},
        {u"", u"nh\u009bà\x7f.json", true, ruler::kUnicode, u"*nhà.json - Bảng kích thước"},
        {u"Nhà", u"", false, 3, u""},
        {u"Nhà", u"", false, -1, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetWindowTitle(c.sheetTitle, c.fileName, c.modified, c.script), c.shown)
            << c.script << ' ' << c.modified;
    }
}

// What the print queue, the PDF's title and the file first offered for it
// show: never a control character, never a folder made of the title.
TEST(SheetDocumentName, IsTheTitleCleanedOrTheWindowsName)
{
    const struct {
        std::u16string_view sheetTitle;
        std::u16string name;
        std::u16string fileName;
    } cases[] = {
        {u"Nhà ông Ba", u"Nhà ông Ba", u"Nhà ông Ba"},
        {u"", u"Bảng kích thước", u"Bảng kích thước"},
        {u"  ", u"Bảng kích thước", u"Bảng kích thước"},
        {u"\x1b]0;x\aNhà", u"]0;xNhà", u"]0;xNhà"},
        {u"\u202e\n", u"Bảng kích thước", u"Bảng kích thước"},
        {u"Tầng 1/2: cửa \"chính\"", u"Tầng 1/2: cửa \"chính\"", u"Tầng 1-2- cửa -chính-"},
        {u"..\\a*b?c<d>e|f", u"..\\a*b?c<d>e|f", u"..-a-b-c-d-e-f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetDocumentName(c.sheetTitle), c.name);
        EXPECT_EQ(DocumentFileName(SheetDocumentName(c.sheetTitle)), c.fileName);
    }
}

}  // namespace
}  // namespace nox::window

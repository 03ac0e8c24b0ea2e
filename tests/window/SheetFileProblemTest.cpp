#include "window/SheetFileProblem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace nox::window {
namespace {

using P = SheetFileProblem;

constexpr P kProblems[] = {
    P::kCannotRead,      P::kTooLarge,       P::kInvalidUtf8,    P::kDamaged,
    P::kNotASheet,       P::kNewerVersion,   P::kInvalidContent, P::kUnknownObject,
    P::kValueOutOfRange, P::kInvalidVersion, P::kCannotWrite,    P::kReadOnly,
    P::kNotAFile,        P::kLinkSplit,      P::kSameAsInput,
};

TEST(SheetFileMessage, EachProblemHasItsOwnLineNamingTheFileInEveryScript)
{
    for (ruler::ScriptIndex script = 0; script < ruler::kScriptCount; ++script) {
        // A fresh set for each script: two problems may not share a line within one script, while
        // the same line in two scripts is no fault.
        std::set<std::u16string> seen;
        for (const P problem : kProblems) {
            const std::u16string line = SheetFileMessage(problem, u"nha.json", script);
            EXPECT_NE(line.find(u"\"nha.json\""), std::u16string::npos) << int(problem);
            EXPECT_TRUE(seen.insert(line).second) << int(problem);
        }
    }
    EXPECT_EQ(SheetFileMessage(P::kNone, u"nha.json", ruler::kUnicode), u"");
    // Script index 3 gives an empty line even for a real problem, so an index with no script
    // behind it reads nothing.
    EXPECT_EQ(SheetFileMessage(P::kDamaged, u"nha.json", 3), u"");
}

TEST(SheetFileMessage, TheLineIsVietnameseInTheScriptFileNameIncluded)
{
    EXPECT_EQ(SheetFileMessage(P::kNotASheet, u"bảng.json", ruler::kUnicode),
              u"Tệp \"bảng.json\" không phải bảng kích thước của Nox.");
    EXPECT_EQ(SheetFileMessage(P::kNotASheet, u"bảng.json", ruler::kNoAccents),
              u"Tep \"bang.json\" khong phai bang kich thuoc cua Nox.");
    // TCVN3: ệ is 0xD6, ả 0xB6, ô 0xAB, ư 0xAD, ớ 0xED, ủ 0xF1.
    EXPECT_EQ(
        SheetFileMessage(P::kNotASheet, u"bảng.json", ruler::kTcvn3),
        u"T\u00D6p \"b\u00B6ng.json\" kh\u00ABng ph\u00B6i b\u00B6ng k\u00DDch th\u00AD\u00EDc "
        u"c\u00F1a Nox.");
}

// A value out of range names the item it is in, by its place in the sheet.
TEST(SheetFileMessage, AValueOutOfRangeNamesItsItemInEveryScript)
{
    struct Case {
        ruler::ScriptIndex script;
        std::size_t item;
        std::u16string_view line;
    };
    const Case cases[] = {
        {ruler::kUnicode, 12,
         u"Tệp \"nhà.json\" có giá trị ngoài khoảng cho phép ở hạng mục 12, không mở được."},
        {ruler::kNoAccents, 3,
         u"Tep \"nha.json\" co gia tri ngoai khoang cho phep o hang muc 3, khong mo duoc."},
        // TCVN3: ệ 0xD6, à 0xB5, ó 0xE3, á 0xB8, ị 0xDE, ả 0xB6, é 0xD0, ở 0xEB, ạ 0xB9,
        // ụ 0xF4, ô 0xAB, đ 0xAE, ư 0xAD, ợ 0xEE.
        {ruler::kTcvn3, 1,
         u"T\u00D6p \"nh\u00B5.json\" c\u00E3 gi\u00B8 tr\u00DE ngo\u00B5i kho\u00B6ng cho "
         u"ph\u00D0p \u00EB h\u00B9ng m\u00F4c 1, kh\u00ABng m\u00EB \u00AE\u00AD\u00EEc."},
        // Outside the items, such as the margin.
        {ruler::kUnicode, 0, u"Tệp \"nhà.json\" có giá trị ngoài khoảng cho phép, không mở được."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SheetFileMessage(P::kValueOutOfRange, u"nhà.json", c.script, c.item), c.line)
            << c.script << ' ' << c.item;
    }
}

// The item is for the problems whose line has a place for it; others are as
// they were.
TEST(SheetFileMessage, OnlyAValueOutOfRangeNamesAnItem)
{
    for (const P problem : kProblems) {
        if (problem != P::kValueOutOfRange) {
            EXPECT_EQ(SheetFileMessage(problem, u"nha.json", ruler::kUnicode, 4),
                      SheetFileMessage(problem, u"nha.json", ruler::kUnicode))
                << int(problem);
        }
    }
    EXPECT_EQ(SheetFileMessage(P::kNewerVersion, u"nha.json", ruler::kUnicode),
              u"Tệp \"nha.json\" do phiên bản Nox mới hơn ghi; hãy cập nhật Nox để mở.");
    EXPECT_EQ(SheetFileMessage(P::kInvalidVersion, u"nha.json", ruler::kUnicode),
              u"Tệp \"nha.json\" không có số phiên bản hợp lệ, không mở được.");
}

// Why a save was refused, or what it could not keep, in the scripts' words.
TEST(SheetFileMessage, TheLinesOfASaveThatKeepsWhatTheUserSet)
{
    EXPECT_EQ(SheetFileMessage(P::kReadOnly, u"bảng.noxsheet", ruler::kUnicode),
              u"Tệp \"bảng.noxsheet\" chỉ đọc, không được ghi; tệp vẫn giữ nguyên.");
    EXPECT_EQ(SheetFileMessage(P::kNotAFile, u"ống", ruler::kNoAccents),
              u"Khong ghi vao \"ong\": do la thu muc hoac tep dac biet, khong phai tep thuong.");
    EXPECT_EQ(SheetFileMessage(P::kLinkSplit, u"nha.noxsheet", ruler::kNoAccents),
              u"Da luu tep \"nha.noxsheet\"; cac lien ket cung khac cua tep van giu noi dung cu.");
    EXPECT_TRUE(IsWritten(P::kNone));
    EXPECT_TRUE(IsWritten(P::kLinkSplit));
    for (const P problem : {P::kCannotWrite, P::kReadOnly, P::kNotAFile})
        EXPECT_FALSE(IsWritten(problem)) << int(problem);
}

TEST(SheetFileMessage, ANameWithALineBreakStaysOnOneLine)
{
    const std::u16string line = SheetFileMessage(P::kDamaged, u"a\nb\u2028c.json", ruler::kUnicode);
    // Both U+000A and U+2028 count as breaks, and each becomes one space, so the name reads "a b
    // c.json".
    EXPECT_EQ(line.find_first_of(u"\r\n\u2028\u2029"), std::u16string::npos);
    EXPECT_NE(line.find(u"\"a b c.json\""), std::u16string::npos);
}

}  // namespace
}  // namespace nox::window

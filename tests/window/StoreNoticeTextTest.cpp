#include "window/StoreNoticeText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace nox::window {
namespace {

using settings::StoreNotice;

const StoreNotice kLinesKept{StoreNotice::Kind::kLinesKept,
                             "/home/an/.config/nox/registry/HKCU.reg"};
const StoreNotice kSetAside{StoreNotice::Kind::kFileSetAside,
                            "/home/an/.config/nox/registry/HKCU.reg.corrupt-20270105T010203Z"};
const StoreNotice kLinksSplit{StoreNotice::Kind::kLinksSplit,
                              "/home/an/.config/nox/registry/HKCU.reg"};

// The line in each script names the file alone: the folder would not fit the panel.
TEST(StoreNoticeText, IsVietnameseInTheScriptAndNamesTheFileAlone)
{
    // Each notice in the three scripts, in script order.
    struct Case {
        const StoreNotice& notice;
        std::array<std::u16string_view, ruler::kScriptCount> texts;
    };
    // TCVN3: à is 0xB5, ò 0xDF, ệ 0xD6, đ 0xAE, ặ 0xC6, ô 0xAB, ọ 0xE4, ư 0xAD, ợ 0xEE,
    // ú 0xF3, ẫ 0xC9, ữ 0xF7, ê 0xAA, ấ 0xCA, ạ 0xB9, ó 0xE3, ế 0xD5, ứ 0xF8, á 0xB8, ũ 0xF2.
    const Case cases[] = {
        {kLinesKept,
         {u"Vai dong trong tep cai dat \"HKCU.reg\" khong doc duoc; chung van duoc giu nguyen.",
          u"Vài dòng trong tệp cài đặt \"HKCU.reg\" không đọc được; chúng vẫn được giữ nguyên.",
          u"V\u00B5i d\u00DFng trong t\u00D6p c\u00B5i \u00AE\u00C6t \"HKCU.reg\" kh\u00ABng "
          u"\u00AE\u00E4c \u00AE\u00AD\u00EEc; ch\u00F3ng v\u00C9n \u00AE\u00AD\u00EEc gi\u00F7 "
          u"nguy\u00AAn."}},
        {kSetAside,
         {u"Tep cai dat khong doc duoc; tep duoc cat lai thanh "
          u"\"HKCU.reg.corrupt-20270105T010203Z\".",
          u"Tệp cài đặt không đọc được; tệp được cất lại thành "
          u"\"HKCU.reg.corrupt-20270105T010203Z\".",
          u"T\u00D6p c\u00B5i \u00AE\u00C6t kh\u00ABng \u00AE\u00E4c \u00AE\u00AD\u00EEc; "
          u"t\u00D6p \u00AE\u00AD\u00EEc c\u00CAt l\u00B9i th\u00B5nh "
          u"\"HKCU.reg.corrupt-20270105T010203Z\"."}},
        {kLinksSplit,
         {u"Tep cai dat \"HKCU.reg\" co lien ket cung khac; cac lien ket ay van giu cai dat cu.",
          u"Tệp cài đặt \"HKCU.reg\" có liên kết cứng khác; các liên kết ấy vẫn giữ cài đặt cũ.",
          u"T\u00D6p c\u00B5i \u00AE\u00C6t \"HKCU.reg\" c\u00E3 li\u00AAn k\u00D5t c\u00F8ng "
          u"kh\u00B8c; c\u00B8c li\u00AAn k\u00D5t \u00CAy v\u00C9n gi\u00F7 c\u00B5i "
          u"\u00AE\u00C6t "
          u"c\u00F2."}},
    };
    for (const Case& c : cases) {
        for (ruler::ScriptIndex script = 0; script < ruler::kScriptCount; ++script) {
            EXPECT_EQ(StoreNoticeText(c.notice, script), c.texts[script])
                << int(c.notice.kind) << " in script " << script;
        }
    }
    EXPECT_EQ(StoreNoticeText(kLinesKept, 3), u"");
}

TEST(StoreNoticeText, AFileNameWithVietnameseLettersFollowsTheScript)
{
    const StoreNotice notice{StoreNotice::Kind::kLinesKept, "/home/Bảng/nhà.reg"};
    EXPECT_NE(StoreNoticeText(notice, ruler::kUnicode).find(u"\"nhà.reg\""), std::u16string::npos);
    EXPECT_NE(StoreNoticeText(notice, ruler::kNoAccents).find(u"\"nha.reg\""),
              std::u16string::npos);
    EXPECT_NE(StoreNoticeText(notice, ruler::kTcvn3).find(u"\"nh\u00B5.reg\""),
              std::u16string::npos);
}

}  // namespace
}  // namespace nox::window

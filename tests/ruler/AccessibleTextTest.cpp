#include "ruler/AccessibleText.h"

#include <gtest/gtest.h>

namespace nox::ruler {
namespace {

struct Case {
    std::u16string text;
    ruler::ScriptIndex script;
    std::u16string read;
};

TEST(AccessibleText, IsPlainUnicodeInEveryScript)
{
    const Case cases[] = {
        {u"Kh\u00ABng d\u00CAu", ruler::kTcvn3, u"Không dấu"},
        {u"th\u00AD\u00EDc L\u00E7 Ban\r\n", ruler::kTcvn3, u"thước Lỗ Ban\r\n"},
        {u"\u00A7\u00AE", ruler::kTcvn3, u"Đđ"},
        // Beyond the 256 TCVN3 codes a character is what it is; a code with
        // no letter reads as the replacement character.
        {u"a\u2026b\u0080", ruler::kTcvn3, u"a\u2026b\uFFFD"},
        {u"Kh\u00ABng d\u00CAu", ruler::kNoAccents, u"Kh\u00ABng d\u00CAu"},
        {u"Không dấu", ruler::kUnicode, u"Không dấu"},
        {u"Khong dau", ruler::kNoAccents, u"Khong dau"},
        {u"", ruler::kTcvn3, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessibleText(c.text, c.script), c.read) << c.script;
}

}  // namespace
}  // namespace nox::ruler

/*
 * Checks the main window's texts in each script. Visible texts follow the script, and in TCVN3
 * they hold that encoding's bytes one to a code unit, while the accessible names stay readable
 * Unicode. An index that is no script gives empty texts where the script matters.
 */
#include "window/MainTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/NoxConfig.h"
#include "text/Utf8.h"

namespace nox::window {
namespace {

// The caption as drawn stands apart from captionName, its accessible form; the two differ in
// TCVN3.
struct ScriptCase {
    ruler::ScriptIndex script;
    std::u16string caption;
    std::u16string firstOption;
    std::u16string captionName;
};

TEST(MainTexts, CaptionAndFirstOptionFollowTheScript)
{
    const ScriptCase cases[] = {
        {ruler::kNoAccents, u"Nox - Tra thuoc Lo Ban", u"Khong dau", u"Nox - Tra thuoc Lo Ban"},
        {ruler::kUnicode, u"Nox - Tra thước Lỗ Ban", u"Không dấu", u"Nox - Tra thước Lỗ Ban"},
        // The TCVN3 bytes, each in one code unit: "Kh«ng dÊu" in a font that is not TCVN3.
        {ruler::kTcvn3, u"Nox - Tra th\u00AD\u00EDc L\u00E7 Ban", u"Kh\u00ABng d\u00CAu",
         u"Nox - Tra thước Lỗ Ban"},
        {3, u"", u"", u""},
        {-1, u"", u"", u""},
    };
    for (const ScriptCase& c : cases) {
        const MainTexts texts = MainTextsIn(c.script);
        EXPECT_EQ(texts.caption, c.caption) << c.script;
        EXPECT_EQ(texts.option1[0], c.firstOption) << c.script;
        EXPECT_EQ(texts.captionName, c.captionName) << c.script;
        // These two labels are the same for every index, even one that is no script.
        EXPECT_EQ(texts.option1[1], u"Font Uni") << c.script;
        EXPECT_EQ(texts.option1[2], u"Font TCVN") << c.script;
    }
}

TEST(MainTexts, LabelsAndLinksAsDesigned)
{
    const MainTexts texts = MainTextsIn(ruler::kNoAccents);
    EXPECT_EQ(texts.unit, u"cm");
    EXPECT_EQ(texts.input, u"Input:");
    // Built from the configured address, so changing that address does not break the test.
    EXPECT_EQ(texts.authorLink, u"Goto " + text::Utf16FromUtf8(config::AuthorPageAddress));
    EXPECT_EQ(texts.fontLink, u"Download Font");
}

std::vector<std::u16string> AccessibleNames(const MainTexts& t)
{
    // The list is written by hand: a name added to MainTexts must be added here too, or nothing
    // checks it. The caption's name has to stay first, since the test below treats the front apart
    // from the rest.
    return {t.captionName,       t.option1Names[0], t.option1Names[1], t.option1Names[2],
            t.tbDim0Name,        t.tbDimName,       t.tbDim1Name,      t.authorLinkName,
            t.fontLinkName,      t.ptBoxName,       t.hScrollName,     t.markerReadingName,
            t.pointerReadoutName};
}

// A screen reader gets the same Unicode names in the TCVN3 script as in the
// Unicode one, and no name is left empty.
TEST(MainTexts, AccessibleNamesArePlainUnicodeInEveryScript)
{
    const std::vector<std::u16string> unicode = AccessibleNames(MainTextsIn(ruler::kUnicode));
    // Equal to the Unicode list, so the check for empty names need run on one of them only.
    EXPECT_EQ(AccessibleNames(MainTextsIn(ruler::kTcvn3)), unicode);
    for (const std::u16string& name : unicode)
        EXPECT_FALSE(name.empty());
    std::vector<std::u16string> noAccents = AccessibleNames(MainTextsIn(ruler::kNoAccents));
    EXPECT_EQ(noAccents.front(), u"Nox - Tra thuoc Lo Ban");  // as the caption reads
    // Without accents only the caption's name changes; the names of the controls keep their
    // accents.
    EXPECT_EQ(std::vector(noAccents.begin() + 1, noAccents.end()),
              std::vector(unicode.begin() + 1, unicode.end()));
}

}  // namespace
}  // namespace nox::window

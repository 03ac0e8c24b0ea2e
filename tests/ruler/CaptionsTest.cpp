/*
 * Checks the caption built for each ruler length: one text holding three scripts joined by '@',
 * from which FormOf picks a single one. The cases cover both decimal separators and all three
 * rulers, and a length that is no ruler must give an empty caption.
 */
#include <gtest/gtest.h>

#include "ruler/Captions.h"
#include "ruler/ScriptCodec.h"

namespace nox::ruler {
namespace {

struct CaptionCase {
    // In millimetres, while the caption shows centimetres: 522 becomes 52.2.
    double rulerLength;
    char16_t separator;
    std::u16string noAccents;
    std::u16string unicode;
};

TEST(RulerCaptions, HaveTheLengthWithOneDecimalInEachScript)
{
    const CaptionCase cases[] = {
        {522, u'.', u"Thuoc Lo Ban 52.2cm: Khoang thong thuy (cua, cua so,...)",
         u"Thước Lỗ Ban 52.2cm: Khoảng thông thủy (cửa, cửa sổ,...)"},
        {522, u',', u"Thuoc Lo Ban 52,2cm: Khoang thong thuy (cua, cua so,...)",
         u"Thước Lỗ Ban 52,2cm: Khoảng thông thủy (cửa, cửa sổ,...)"},
        {429, u'.', u"Thuoc Lo Ban 42.9cm (duong trach): Khoi xay dung (bep, be, bac,...)",
         u"Thước Lỗ Ban 42.9cm (dương trạch): Khối xây dựng (bếp, bệ, bậc,...)"},
        {388, u',', u"Thuoc Lo Ban 38,8cm (am phan): Do noi that (ban tho, tu,...)",
         u"Thước Lỗ Ban 38,8cm (âm phần): Đồ nội thất (bàn thờ, tủ,...)"},
    };
    for (const CaptionCase& c : cases) {
        const std::u16string caption = RulerCaptionText(c.rulerLength, c.separator);
        EXPECT_EQ(FormOf(caption, kNoAccents), c.noAccents);
        EXPECT_EQ(FormOf(caption, kUnicode), c.unicode);
        // Decoded back to Unicode, so the codes are checked without being spelled out here.
        EXPECT_EQ(FromTcvn3(FormOf(caption, kTcvn3)), c.unicode);
        EXPECT_EQ(caption, c.noAccents + u'@' + c.unicode + u'@' + ToTcvn3(c.unicode));
    }
}

TEST(RulerCaptions, AreEmptyForAnUnknownRuler)
{
    EXPECT_EQ(RulerCaptionText(500, u'.'), u"");
    // The right ruler in the wrong unit is unknown too.
    EXPECT_EQ(RulerCaptionText(52.2, u'.'), u"");
}

}  // namespace
}  // namespace nox::ruler

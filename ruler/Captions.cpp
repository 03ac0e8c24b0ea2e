#include "ruler/Captions.h"

#include <array>
#include <string>
#include <string_view>

#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "ruler/Units.h"

namespace nox::ruler {
namespace {

constexpr std::u16string_view kCaptionPrefix = u"Thước Lỗ Ban ";

// After the length, in the order of kRulerKinds.
constexpr std::array<std::u16string_view, kRulerKinds.size()> kCaptionSuffixes{
    u"cm: Khoảng thông thủy (cửa, cửa sổ,...)",
    u"cm (dương trạch): Khối xây dựng (bếp, bệ, bậc,...)",
    u"cm (âm phần): Đồ nội thất (bàn thờ, tủ,...)",
};

// The cycle is a whole number of millimetres, so its length in centimetres has
// exactly one decimal.
std::u16string CentimetresText(int millimetres, char16_t decimalSeparator)
{
    std::u16string text;
    for (char digit : std::to_string(millimetres / kMmPerCm)) {
        text += static_cast<char16_t>(digit);
    }
    text += decimalSeparator;
    text += static_cast<char16_t>(u'0' + millimetres % kMmPerCm);
    return text;
}

}  // namespace

std::u16string RulerCaptionText(double rulerLength, char16_t decimalSeparator)
{
    const RulerKind* kind = FindRulerKind(rulerLength);
    if (kind == nullptr) {
        return {};
    }
    const std::u16string unicode =
        std::u16string(kCaptionPrefix)
        + CentimetresText(static_cast<int>(kind->length), decimalSeparator)
        + std::u16string(kCaptionSuffixes[kind - kRulerKinds.data()]);
    return ThreeFormText(unicode);
}

}  // namespace nox::ruler

/*
 * Reads the length under the pointer, in centimetres, from its pixel and the view's scale and
 * origin, and gives nothing unless the pointer is strictly inside the window.
 */
#include "window/PointerReadout.h"

#include "ruler/Units.h"
#include "text/OneDecimal.h"

namespace nox::window {

double PointerMm(int pointerX, int viewLeft, double twipsPerPixel, double viewOrigin,
                 std::int16_t twipsPerMm, std::int32_t leftMargin)
{
    const double x = twipsPerPixel * (pointerX - viewLeft);
    const double k = twipsPerMm;
    // With 15 twips a pixel, 100 pixels into the view, origin 3000, 45 twips a mm and a margin of
    // 450: 4500 / 45 - 450 / 45 = 90 mm.
    return (x + viewOrigin) / k - leftMargin / k;
}

std::optional<std::u16string> PointerReadout(PixelPoint pointer, const PixelRect& window,
                                             int viewLeft, double twipsPerPixel, double viewOrigin,
                                             std::int16_t twipsPerMm, std::int32_t leftMargin,
                                             char16_t decimalMark)
{
    // The edges are left out: left 0 and width 100 accept x from 1 to 99.
    const int right = window.left + window.width;
    const int bottom = window.top + window.height;
    if (!(window.left < pointer.x && pointer.x < right && window.top < pointer.y
          && pointer.y < bottom))
        return std::nullopt;
    const double mm =
        PointerMm(pointer.x, viewLeft, twipsPerPixel, viewOrigin, twipsPerMm, leftMargin);
    return text::OneDecimal(mm / ruler::kMmPerCm, decimalMark) + u" cm";
}

}  // namespace nox::window

// The status bar's position read-out: the ruler position under the pointer,
// anywhere over the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "window/Twips.h"

namespace nox::window {

struct PixelPoint {
    int x, y;
};

// The position in millimetres at pointerX (screen pixels), measured from the
// view's own left edge viewLeft whatever frame the window has.
double PointerMm(int pointerX, int viewLeft, double twipsPerPixel, double viewOrigin,
                 std::int16_t twipsPerMm, std::int32_t leftMargin);

// The read-out's text for the pointer, in centimetres ("106.6 cm"); nothing
// when the pointer is outside the window, whose edges belong to the outside.
std::optional<std::u16string> PointerReadout(PixelPoint pointer, const PixelRect& window,
                                             int viewLeft, double twipsPerPixel, double viewOrigin,
                                             std::int16_t twipsPerMm, std::int32_t leftMargin,
                                             char16_t decimalMark);

}  // namespace nox::window

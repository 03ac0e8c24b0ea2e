// The About dialog's controls at their designed places, in twips; both
// shells lay the dialog out from here.
#pragma once

#include "drawing/DrawingSurface.h"
#include <string_view>

#include "window/Twips.h"

namespace nox::window {

inline constexpr double kAboutWidthTwips = 5730;
inline constexpr double kAboutHeightTwips = 3150;

inline constexpr TwipsRect kAboutIconPlace{240, 240, 780, 780};
inline constexpr TwipsRect kAboutTitlePlace{1050, 240, 3885, 480};
inline constexpr TwipsRect kAboutVersionPlace{1050, 780, 3885, 225};
inline constexpr TwipsRect kAboutDescriptionPlace{1050, 1125, 3885, 1170};
inline constexpr TwipsRect kAboutDisclaimerPlace{255, 2625, 3870, 405};
inline constexpr TwipsRect kAboutOkPlace{4245, 2625, 1260, 345};

// The etched separator: a white line under a grey one, drawn in this order.
struct TwipsLine {
    double x1, y1, x2, y2;
    drawing::Bgr colour;
    int widthPixels;
};
inline constexpr TwipsLine kAboutSeparatorLight{105, 2460, 5654, 2460, drawing::kWhite, 2};
inline constexpr TwipsLine kAboutSeparatorShadow{90, 2445, 5654, 2445, 0x808080, 1};

inline constexpr int kAboutIconPixels = 32;
inline constexpr double kAboutLabelPoints = 8.0;

inline constexpr std::u16string_view kAboutOk = u"OK";

}  // namespace nox::window

// The one place that turns twips into pixels and back. Twips per pixel is
// 1440 / logical DPI (15 at 96 DPI).
#pragma once

#include <cmath>

namespace nox::window {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kStandardDpi = 96.0;
inline constexpr double kStandardTwipsPerPixel = kTwipsPerInch / kStandardDpi;

constexpr double TwipsPerPixelAt(double logicalDpi) { return kTwipsPerInch / logicalDpi; }

constexpr double TwipsToPixels(double twips, double twipsPerPixel) { return twips / twipsPerPixel; }

constexpr double PixelsToTwips(double pixels, double twipsPerPixel)
{
    return pixels * twipsPerPixel;
}

// For control geometry, which is whole pixels: nearest, halves to even.
inline int TwipsToWholePixels(double twips, double twipsPerPixel)
{
    return static_cast<int>(std::nearbyint(TwipsToPixels(twips, twipsPerPixel)));
}

// A control's designed place and size in twips.
struct TwipsRect {
    double left, top, width, height;
};

struct PixelRect {
    int left, top, width, height;
};

inline PixelRect ToPixelRect(const TwipsRect& place, double twipsPerPixel)
{
    return {TwipsToWholePixels(place.left, twipsPerPixel),
            TwipsToWholePixels(place.top, twipsPerPixel),
            TwipsToWholePixels(place.width, twipsPerPixel),
            TwipsToWholePixels(place.height, twipsPerPixel)};
}

}  // namespace nox::window

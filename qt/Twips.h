// A designed place in twips as a widget's geometry; the arithmetic is window/Twips.h.
#pragma once

#include <QRect>

#include "window/Twips.h"

namespace nox::qt {

inline QRect ToQRect(const window::PixelRect& place)
{
    return {place.left, place.top, place.width, place.height};
}

inline QRect ToQRect(const window::TwipsRect& place, double twipsPerPixel)
{
    return ToQRect(window::ToPixelRect(place, twipsPerPixel));
}

}  // namespace nox::qt

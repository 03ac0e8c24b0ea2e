// The program's 0x00BBGGRR colours as Qt takes them, and back.
#pragma once

#include <QColor>

#include "window/DrawingSurface.h"

namespace nox::qt {

inline QColor ToQColor(window::Bgr colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

inline window::Bgr ToBgr(const QColor& colour)
{
    return static_cast<window::Bgr>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

}  // namespace nox::qt

// The program's 0x00BBGGRR colours as Qt takes them.
#pragma once

#include <QColor>

#include "window/DrawingSurface.h"

namespace nox {

inline QColor ToQColor(window::Bgr colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace nox

// The program's 0x00BBGGRR colours as Qt takes them, and back.
#pragma once

#include <QColor>

#include "drawing/DrawingSurface.h"

namespace nox::qt {

inline QColor ToQColor(drawing::Bgr colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

inline drawing::Bgr ToBgr(const QColor& colour)
{
    return static_cast<drawing::Bgr>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

}  // namespace nox::qt

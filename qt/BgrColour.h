// Colours of the program are 0x00BBGGRR words.
#pragma once

#include <QColor>

#include "qt/DrawingSurface.h"

namespace nox {

inline QColor ToQColor(Bgr colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace nox

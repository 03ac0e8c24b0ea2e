// The font of the three read-out boxes: DejaVu Sans Bold at the size the
// behaviour layer picks from this font's measures (window/ReadoutBoxPoints.h).
#pragma once

#include <QFont>

namespace nox::qt {

QFont ReadoutBoxFont(int boxWidthPixels);

}  // namespace nox::qt

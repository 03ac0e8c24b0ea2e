// The font of the three read-out boxes.
#pragma once

#include <QFont>
#include <QtGlobal>

namespace nox {

inline constexpr qreal kReadoutBoxPoints = 9.75;  // as designed, in "MS Sans Serif"
inline constexpr qreal kReadoutBoxPointsStep = 0.25;
inline constexpr qreal kSmallestReadoutBoxPoints = 6;  // the sizes stay above it
inline constexpr int kReadoutBoxMarginPixels = 6;      // the box's frame and inner margins, both sides
inline constexpr double kWidestReadoutCm = 1513.3;     // the right end of the view at 15 m

// The embedded DejaVu Sans Bold that stands in for the designed face is wider:
// the designed size, or the largest of the smaller sizes a step apart at which
// the widest read-out fits a box that many pixels wide (the smallest of them
// when none does).
QFont ReadoutBoxFont(int boxWidthPixels);

}  // namespace nox

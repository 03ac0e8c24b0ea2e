// The size of the three read-out boxes' font. The embedded DejaVu Sans Bold
// that stands in for the designed face is wider, so the size comes down until
// the widest read-out fits the box; the shell measures, this decides.
#pragma once

#include <functional>
#include <string>

namespace nox::window {

inline constexpr double kReadoutBoxPoints = 9.75;  // as designed, in "MS Sans Serif" bold
inline constexpr double kReadoutBoxPointsStep = 0.25;
inline constexpr double kSmallestReadoutBoxPoints = 6;  // the sizes stay above it
inline constexpr int kReadoutBoxMarginPixels = 6;   // the box's frame and inner margins, both sides
inline constexpr double kWidestReadoutCm = 1513.3;  // the right end of the view at 15 m

// The text whose width decides the size.
std::u16string WidestReadout(char16_t decimalMark);

// The designed size, or the largest of the smaller sizes a step apart at which
// the widest read-out fits a box that many pixels wide (the smallest of them
// when none does). widestPixelsAt measures the widest read-out at a size in
// points; each size measured costs the shell a font, so the search starts at
// the size in proportion and moves a step at a time.
double ReadoutBoxPoints(int boxWidthPixels,
                        const std::function<int(double points)>& widestPixelsAt);

}  // namespace nox::window

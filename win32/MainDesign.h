// Values of the main window's design that the layer does not hold: the
// timers' intervals and the sizes of two texts, as the Qt program has them.
#pragma once

#include <windows.h>

namespace nox::win32 {

inline constexpr UINT kIdleIntervalMs = 40;  // Timer, no drag in progress
inline constexpr UINT kDragIntervalMs = 1;   // Timer while dragging
inline constexpr UINT kBlinkIntervalMs = 1000;

// The view's texts, the reading under the marker and the reading's margin
// off the window's edge.
inline constexpr double kViewPoints = 7.5;  // the same in every script, so the layout stays put
inline constexpr double kReadingPoints = 8.25;
inline constexpr int kReadingMarginPixelsAt96 = 4;

}  // namespace nox::win32

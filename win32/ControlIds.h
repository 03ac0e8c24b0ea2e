// The identifiers of the main window's menu items, controls and timers.
#pragma once

#include <windows.h>

#include "win32/Resources.h"

namespace nox::win32 {

enum ControlId : int {
    kAboutMenuId = 1,
    kExitMenuId,
    kOption1Id = 10,  // and the two next ones
    kTbDim0Id = 20,
    kTbDimId,
    kTbDim1Id,
    kLabel1Id,
    kLabel2Id,
    kLabel3Id,
    kLabel4Id,
    kLabel5Id,
    kLabel6Id,
    kHScrollId,
    kSttId,
};

// The timers' intervals as the Qt program has them.
inline constexpr UINT kIdleIntervalMs = 40;  // Timer, no drag in progress
inline constexpr UINT kDragIntervalMs = 1;   // Timer while dragging
inline constexpr UINT kBlinkIntervalMs = 1000;

// The sizes of the view's texts and of the reading under the marker, and
// the reading's margin off the window's edge, as the Qt program has them.
inline constexpr double kViewPoints = 7.5;  // the same in every script, so the layout stays put
inline constexpr double kReadingPoints = 8.25;
inline constexpr int kReadingMarginPixelsAt96 = 4;

enum TimerId : UINT_PTR {
    kTimerId = 1,  // the drag step and the pointer read-out
    kTimer1Id,     // the link blink
};

}  // namespace nox::win32

// The identifiers of the main window's menu items, controls and timers.
#pragma once

#include <windows.h>

#include "win32/Resources.h"

namespace nox::win32 {

enum ControlId : int {
    kAboutMenuId = 1,
    kExitMenuId,
    kSheetMenuId,
    kTableMenuId,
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

enum TimerId : UINT_PTR {
    kTimerId = 1,  // the drag step and the pointer read-out
    kTimer1Id,     // the link blink
};

}  // namespace nox::win32

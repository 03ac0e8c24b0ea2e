// <windows.h> without its "near" and "far": 16-bit pointer words that it
// keeps as empty macros, which would erase the layer's members of those names
// (nox::sheet::SheetCounts::near). Included before any layer header.
#pragma once

#include <windows.h>

#undef near
#undef far

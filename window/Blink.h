// The blink of the main window's link and of the About dialog's announcement:
// blue turns red, any other colour blue.
#pragma once

#include "window/DrawingSurface.h"

namespace nox::window {

constexpr Bgr Blink(Bgr colour) { return colour == kBlue ? kRed : kBlue; }

}  // namespace nox::window

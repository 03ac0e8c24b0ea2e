// The blink of the main window's link and of the About dialog's announcement:
// blue turns red, any other colour blue.
#pragma once

#include "drawing/DrawingSurface.h"

namespace nox::window {

constexpr drawing::Bgr Blink(drawing::Bgr colour)
{
    return colour == drawing::kBlue ? drawing::kRed : drawing::kBlue;
}

}  // namespace nox::window

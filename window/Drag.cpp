/*
 * Turns pointer movement into view movement by whole millimetres, handing the unused part back in
 * pixels.
 */
#include "window/Drag.h"

#include <algorithm>
#include <cmath>

#include "drawing/ViewMotion.h"

namespace nox::window {

DragStep NextDragStep(double origin, double remainder, int movedPixels, double twipsPerPixel,
                      std::int16_t twipsPerMm)
{
    const double t = std::nearbyint((movedPixels + remainder) * twipsPerPixel);
    const double w = drawing::WholeMillimetres(t, twipsPerMm);
    // Under a millimetre the origin stays and the unrounded pixels add up, so a slow drag still
    // moves.
    if (w == 0)
        return {origin, remainder + movedPixels, false};
    // Moving right shows smaller positions.
    return {std::clamp(origin - w, 0.0, drawing::kRangeEndUnits), (t - w) / twipsPerPixel, true};
}

}  // namespace nox::window

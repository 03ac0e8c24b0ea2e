// One step of dragging the view: the content follows the pointer in whole
// millimetres, and what is left of the pointer's move waits for the next step.
#pragma once

#include <cstdint>

namespace nox::window {

struct DragStep {
    double origin;     // within 0 to 15 m
    double remainder;  // pixels carried into the next step
    bool moved;        // false when the view stays where it was
};

// The step for a pointer that moved movedPixels (to the right when positive)
// since the last step, with remainder pixels carried from before.
DragStep NextDragStep(double origin, double remainder, int movedPixels, double twipsPerPixel,
                      std::int16_t twipsPerMm);

}  // namespace nox::window

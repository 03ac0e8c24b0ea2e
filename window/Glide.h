// The glide after a drag: the view runs on by ten times the pointer's last
// move, a millimetre a frame, faster through the middle of the way.
#pragma once

#include <cstdint>
#include <vector>

namespace nox::window {

// The origins the glide shows, one per frame, the first being the origin at
// the release; movedPixels is the pointer's move since the last drag step.
// Frames that pass an end of the range come in from the other one.
std::vector<double> GlideFrames(double origin, int movedPixels, double twipsPerPixel,
                                std::int16_t twipsPerMm);

}  // namespace nox::window

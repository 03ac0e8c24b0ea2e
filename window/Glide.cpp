/*
 * Computes a whole glide at once, as a list of origins for the caller to show in turn.
 */
#include "window/Glide.h"

#include <cmath>

#include "drawing/ViewMotion.h"

namespace nox::window {

namespace {

constexpr std::int32_t kFlingFactor = 10;
constexpr double kSlowBandLow = 0.2;
constexpr double kFastBandLow = 0.3;
constexpr double kFastBandHigh = 0.7;
constexpr double kSlowBandHigh = 0.8;
constexpr double kFastExtraSteps = 3;
constexpr double kSlowExtraSteps = 1;

}  // namespace

std::vector<double> GlideFrames(double origin, int movedPixels, double twipsPerPixel,
                                std::int16_t twipsPerMm)
{
    const std::int32_t tenfold = movedPixels * kFlingFactor;
    const double start = origin;
    const double target = start - drawing::WholeMillimetres(tenfold * twipsPerPixel, twipsPerMm);
    const double step = target >= start ? twipsPerMm : -twipsPerMm;
    const double distance = std::fabs(target - start);
    std::vector<double> frames;
    // The extra steps are added before the frame is stored, so they skip frames: over ten steps
    // the frames stand at 0, 1, 2, 4, 8, 9 and 10.
    for (double v = start; step > 0 ? v <= target : v >= target; v += step) {
        const double done = std::fabs(v - start);
        if (kFastBandLow * distance < done && done < kFastBandHigh * distance)
            v += kFastExtraSteps * step;
        else if (kSlowBandLow * distance < done && done < kSlowBandHigh * distance)
            v += kSlowExtraSteps * step;
        // Only the stored frame is brought into range; v runs on unwrapped, so that its comparison
        // with target and its distance from start stay valid.
        frames.push_back(drawing::ShiftedOrigin(v, 0, twipsPerMm));
    }
    return frames;
}

}  // namespace nox::window

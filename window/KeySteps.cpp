#include "window/KeySteps.h"

#include <algorithm>
#include <cmath>

#include "ruler/AllowedOnAll.h"
#include "ruler/GoodSizes.h"
#include "ruler/Units.h"
#include "window/ViewMotion.h"

namespace nox::window {

namespace {

constexpr double kMillimetreStrideMm = 1;

// How far the marker moves, in millimetres; nothing when it has nowhere to go.
std::optional<double> ShiftMm(KeyStep step, std::optional<double> markerMm, double viewOrigin,
                              std::int16_t twipsPerMm, double marginMm)
{
    switch (step.stride) {
    case KeyStride::Millimetre:
        return step.direction * kMillimetreStrideMm;
    case KeyStride::Centimetre:
        return step.direction * double(ruler::kMmPerCm);
    case KeyStride::GoodOnAll:
        break;
    }
    if (!markerMm)
        return std::nullopt;
    // Only where the scroll bar can take the view: its origin within 0 to 15 m.
    const double k = twipsPerMm;
    const double lowest = *markerMm - viewOrigin / k;
    const double highest = lowest + kRangeEndUnits / k;
    const std::optional<int> good = ruler::NearestAllowedOnAll(
        ruler::SearchStartMm(*markerMm, step.direction), step.direction,
        static_cast<int>(std::ceil(lowest)), static_cast<int>(std::floor(highest)), marginMm);
    if (!good)
        return std::nullopt;
    return *good - *markerMm;
}

}  // namespace

std::optional<int> KeyStepScrollValue(KeyStep step, std::optional<double> markerMm,
                                      double viewOrigin, std::int16_t twipsPerMm, int scrollMaximum,
                                      double marginMm)
{
    const std::optional<double> shiftMm = ShiftMm(step, markerMm, viewOrigin, twipsPerMm, marginMm);
    if (!shiftMm)
        return std::nullopt;
    // The marker stands a fixed distance from the origin, so moving it moves
    // the origin by as much.
    const double origin = std::clamp(viewOrigin + *shiftMm * twipsPerMm, 0.0, kRangeEndUnits);
    return static_cast<int>(ScrollPositionFor(origin, scrollMaximum));
}

}  // namespace nox::window

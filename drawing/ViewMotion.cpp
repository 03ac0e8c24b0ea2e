/*
 * Turns scroll values into view origins and back, and moves origins by shifts; WholeMillimetres
 * cuts both scrolled origins and shifts to whole millimetres.
 */
#include "drawing/ViewMotion.h"

#include <algorithm>
#include <cmath>

namespace nox::drawing {

namespace {

// The marker stands this far left of the view's middle millimetre.
constexpr double kMarkerLeftOfMiddleMm = 3;

}  // namespace

double WholeMillimetres(double units, std::int16_t twipsPerMm)
{
    // Truncates toward zero for either sign: at 57 twips per millimetre, 1000 becomes 969 and
    // -1000 becomes -969.
    const double k = twipsPerMm;
    return k * std::trunc(std::nearbyint(units) / k);
}

double MarkerOffsetUnits(double viewWidthTwips, std::int16_t twipsPerMm)
{
    return WholeMillimetres(viewWidthTwips / 2, twipsPerMm) - kMarkerLeftOfMiddleMm * twipsPerMm;
}

double OriginForScroll(int value, int scrollMaximum, std::int16_t twipsPerMm)
{
    return WholeMillimetres(value / static_cast<double>(scrollMaximum) * kRangeEndUnits,
                            twipsPerMm);
}

double ScrollPositionFor(double origin, int scrollMaximum)
{
    return std::nearbyint(origin / kRangeEndUnits * scrollMaximum);
}

int ScrollValueFor(double origin, int scrollMinimum, int scrollMaximum)
{
    const double position = ScrollPositionFor(origin, scrollMaximum);
    // Clamped as a double, since casting one outside int's range is undefined.
    return static_cast<int>(std::clamp(position, double(scrollMinimum), double(scrollMaximum)));
}

double ShiftedOrigin(double origin, double shift, std::int16_t twipsPerMm)
{
    origin += WholeMillimetres(shift, twipsPerMm);
    // Wraps by one range at most; an origin exactly at the end stays there instead of becoming 0.
    if (origin < 0)
        origin += kRangeEndUnits;
    if (origin > kRangeEndUnits)
        origin -= kRangeEndUnits;
    return origin;
}

}  // namespace nox::drawing

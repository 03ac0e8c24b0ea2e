// Where the view can stand on the 0 to 15 m range and how it moves there: in
// whole millimetres, through the scroll bar, and once round the range.
// Positions are drawing units (1/100 mm at the view's scale).
#pragma once

#include <cstdint>

namespace nox::drawing {

// The end of the range in drawing units: 15 m.
inline constexpr double kRangeEndUnits = 1'500'000;

// The whole millimetres in a distance: rounded to a whole unit (halves to
// even), then toward zero to a multiple of twipsPerMm.
double WholeMillimetres(double units, std::int16_t twipsPerMm);

// How far right of the origin the position under the marker lies: the
// view's middle, in whole millimetres, less 3 mm.
double MarkerOffsetUnits(double viewWidthTwips, std::int16_t twipsPerMm);

// The origin a scroll value stands for, in whole millimetres.
double OriginForScroll(int value, int scrollMaximum, std::int16_t twipsPerMm);

// The scroll position nearest to an origin, which may lie outside the bar.
double ScrollPositionFor(double origin, int scrollMaximum);

// The scroll value that shows an origin as nearly as the bar can.
int ScrollValueFor(double origin, int scrollMinimum, int scrollMaximum);

// The origin moved by the whole millimetres of shift, wrapped once into the
// range: below 0 comes in from 15 m, beyond 15 m from 0.
double ShiftedOrigin(double origin, double shift, std::int16_t twipsPerMm);

}  // namespace nox::drawing

// A dimension typed in centimetres, put under the marker: where the view
// then stands, or nothing for a text that cannot be shown there.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nox::window {

struct DimensionPlace {
    double origin;
    int scrollValue;
};

// The place that puts a length (mm) under the marker, rounded to the whole
// millimetre the view stands on; a length too short for that puts the view
// at 0, and one beyond 15 m wraps once. None where the scroll bar cannot go.
std::optional<DimensionPlace> PlaceForLength(double lengthMm, double viewWidthTwips,
                                             std::int16_t twipsPerMm, int scrollMaximum);

// The place for typed (in the locale's way of writing numbers, decimalMark
// its decimal mark) in a view viewWidthTwips wide. Rejected: no number, one
// beyond 16 bits of millimetres, one not past half the view, and one that
// puts the view where the scroll bar cannot go. A dimension beyond 15 m
// wraps once.
std::optional<DimensionPlace> PlaceForDimension(std::u16string_view typed, char16_t decimalMark,
                                                double viewWidthTwips, std::int16_t twipsPerMm,
                                                int scrollMaximum);

}  // namespace nox::window

#include "window/DimensionText.h"

#include <cmath>

#include "drawing/ViewMotion.h"
#include "ruler/Units.h"
#include "text/LocaleNumber.h"

namespace nox::window {

std::optional<DimensionPlace> PlaceForLength(double lengthMm, double viewWidthTwips,
                                             std::int16_t twipsPerMm, int scrollMaximum)
{
    if (!std::isfinite(lengthMm))
        return std::nullopt;
    // The layout keeps the view's width a multiple of 2 mm, where the marker
    // stands exactly at the middle less 3 mm; a view whose laid-out width is
    // no whole number of pixels is a little narrower, and the dimension still
    // comes to lie under the marker.
    double origin = std::nearbyint(lengthMm) * twipsPerMm
                    - drawing::MarkerOffsetUnits(viewWidthTwips, twipsPerMm);
    if (origin < 0)
        origin = 0;
    if (origin > drawing::kRangeEndUnits)
        origin -= drawing::kRangeEndUnits;

    const double position = drawing::ScrollPositionFor(origin, scrollMaximum);
    if (position > scrollMaximum)
        return std::nullopt;
    return DimensionPlace{origin, static_cast<int>(position)};
}

std::optional<DimensionPlace> PlaceForDimension(std::u16string_view typed, char16_t decimalMark,
                                                double viewWidthTwips, std::int16_t twipsPerMm,
                                                int scrollMaximum)
{
    const std::optional<double> centimetres = text::ParseLocaleNumber(typed, decimalMark);
    if (!centimetres)
        return std::nullopt;

    const double millimetres = std::nearbyint(*centimetres * ruler::kMmPerCm);
    if (!(millimetres >= INT16_MIN && millimetres <= INT16_MAX))
        return std::nullopt;
    const auto mm = static_cast<std::int16_t>(millimetres);

    // Single precision, as the view's half has always been compared.
    const float half = static_cast<float>(viewWidthTwips) / 2.0F / static_cast<float>(twipsPerMm);
    if (half >= mm)
        return std::nullopt;

    return PlaceForLength(mm, viewWidthTwips, twipsPerMm, scrollMaximum);
}

}  // namespace nox::window

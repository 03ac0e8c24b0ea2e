// A ruler around a size on a printed page: the view's drawing of that one
// ruler, about 15 cm either side of the size, with the marker at the size
// (its nearest whole millimetre, as the view's marker reads), in a band as
// wide as the page.
#pragma once

#include "drawing/RulerCaptions.h"
#include "pages/PagePlan.h"
#include "pages/PageSurface.h"
#include "ruler/Script.h"

namespace nox::pages {

// The band's height on the page, twips.
inline constexpr double kStripBandTwips = 1100;

// The strip of a size, its band's top-left corner at (x, y), width wide. A
// size under 15 cm gets a shorter strip that starts at 0, its marker where
// the others have theirs.
PlacedStrip StripAround(double rulerLength, double sizeMm, double x, double y, double width);

// Where the marker's line stands on the page: its middle, in twips from the
// page's left edge; and the top and bottom of the line.
struct StripMarker {
    double x, top, bottom;
};
StripMarker MarkerOf(const PlacedStrip& strip);

void DrawStrip(PageSurface& page, const PlacedStrip& strip, ruler::ScriptIndex script,
               const drawing::RulerCaptions& captions);

}  // namespace nox::pages

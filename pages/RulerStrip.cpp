#include "pages/RulerStrip.h"

#include <cmath>

#include "drawing/RulerDrawing.h"
#include "drawing/ViewMotion.h"
#include "drawing/ViewState.h"
#include "pages/BandSurface.h"
#include "ruler/FixedScript.h"

namespace nox::pages {
namespace {

// The strip is the view's drawing at the view's own scale, shrunk into the
// band: the same proportions, only smaller.
constexpr std::int16_t kUnitsPerMm = drawing::ViewState{}.twipsPerMm;
// 311 mm of view put the marker 152 mm right of the left boundary (2 mm),
// with 154 mm between it and the right one (3 mm from the right edge).
constexpr double kFullViewMm = 311;
constexpr double kViewHeightUnits = 2000;  // the caption, the strip, a gap under it

double WholeSizeMm(double sizeMm) { return std::nearbyint(sizeMm); }

double FullWidthUnits() { return kFullViewMm * kUnitsPerMm; }

double MarkerOffsetMm()
{
    return drawing::MarkerOffsetUnits(FullWidthUnits(), kUnitsPerMm) / kUnitsPerMm;
}

// A size nearer 0 than the marker's offset cannot have the marker at its
// place in a full view (the view never starts below 0), so its view is
// narrowed to end about as far right of the size as it starts left of it.
double ViewWidthUnits(double sizeMm)
{
    const double s = WholeSizeMm(sizeMm);
    return s >= MarkerOffsetMm() ? FullWidthUnits() : (2 * s + 7) * kUnitsPerMm;
}

Band BandOf(const PlacedStrip& strip)
{
    const double viewWidth = ViewWidthUnits(strip.sizeMm);
    return {strip.x,   strip.y,         strip.width / viewWidth, strip.height / kViewHeightUnits,
            viewWidth, kViewHeightUnits};
}

}  // namespace

PlacedStrip StripAround(double rulerLength, double sizeMm, double x, double y, double width)
{
    const double scale = width / FullWidthUnits();
    const double viewWidth = ViewWidthUnits(sizeMm);
    const double shift = drawing::MarkerLineX(FullWidthUnits(), kUnitsPerMm)
                         - drawing::MarkerLineX(viewWidth, kUnitsPerMm);
    return {x + shift * scale, y, viewWidth * scale, kStripBandTwips, rulerLength, sizeMm};
}

StripMarker MarkerOf(const PlacedStrip& strip)
{
    const Band band = BandOf(strip);
    return {band.x + drawing::MarkerLineX(band.width, kUnitsPerMm) * band.scaleX, strip.y,
            strip.y + strip.height};
}

void DrawStrip(PageSurface& page, const PlacedStrip& strip, ruler::ScriptIndex script,
               const drawing::RulerCaptions& captions)
{
    const Band band = BandOf(strip);
    BandSurface surface(page, band);
    drawing::ViewState state;  // the view's scale, margin and strip top
    state.viewOrigin = (WholeSizeMm(strip.sizeMm) * kUnitsPerMm)
                       - drawing::MarkerOffsetUnits(band.width, kUnitsPerMm);
    page.SetFont(PageFont::RulerCaption);
    const drawing::Bgr textColour = page.TextColour();
    page.SetTextColour(drawing::kBlack);
    const ruler::FixedScript fixed(script);
    drawing::DrawOneRuler(state, surface, strip.rulerLength, fixed, captions);
    page.SetTextColour(textColour);
}

}  // namespace nox::pages

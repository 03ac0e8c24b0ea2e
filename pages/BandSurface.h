// A drawing surface that is a band of a page: the ruler drawing sees a
// surface of its own size in its own units, and every call lands scaled
// into the band's rectangle on the page. Like the view's picture, the band
// shows nothing outside itself: lines are cut at its edges, and a text that
// would cross an edge is left out. A text that would run into the one before
// it on its line is left out as well: at a page's scale the names of narrow
// sub-divisions do not all fit, and the dimension's own is written above.
// Clear leaves the page as it is.
#pragma once

#include <map>

#include "pages/PageSurface.h"

namespace nox::pages {

struct Band {
    double x, y;            // the band's top-left corner on the page, twips
    double scaleX, scaleY;  // page twips per unit of the drawing
    double width, height;   // the drawing's size, in its units
};

class BandSurface final : public drawing::DrawingSurface {
public:
    BandSurface(PageSurface& page, const Band& band) : page(page), band(band) {}

    void Clear() override {}
    int PenWidth() const override { return page.PenWidth(); }
    void SetPenWidth(int pixels) override { page.SetPenWidth(pixels); }
    void Line(double x1, double y1, double x2, double y2, drawing::Bgr colour) override;
    drawing::Bgr TextColour() const override { return page.TextColour(); }
    void SetTextColour(drawing::Bgr colour) override { page.SetTextColour(colour); }
    void SetTextPosition(double x, double y) override;
    void DrawText(std::u16string_view text) override;
    double TextWidth(std::u16string_view text) const override;
    double TextHeight(std::u16string_view text) const override;
    double Width() const override { return band.width; }
    double Height() const override { return band.height; }

private:
    double X(double x) const { return band.x + x * band.scaleX; }
    double Y(double y) const { return band.y + y * band.scaleY; }

    PageSurface& page;
    Band band;
    double textX = 0;  // in the drawing's units
    double textY = 0;
    std::map<double, double> lineEnds;  // the right end of the last text on each line
};

}  // namespace nox::pages

// A drawing surface that is a band of a page: the ruler drawing sees a
// surface of its own size in its own units, and every call lands scaled
// into the band's rectangle on the page. Clear leaves the page as it is.
#pragma once

#include "window/PageSurface.h"

namespace nox::window {

struct Band {
    double x, y;            // the band's top-left corner on the page, twips
    double scaleX, scaleY;  // page twips per unit of the drawing
    double width, height;   // the drawing's size, in its units
};

class BandSurface final : public DrawingSurface {
public:
    BandSurface(PageSurface& page, const Band& band) : page(page), band(band) {}

    void Clear() override {}
    int PenWidth() const override { return page.PenWidth(); }
    void SetPenWidth(int pixels) override { page.SetPenWidth(pixels); }
    void Line(double x1, double y1, double x2, double y2, Bgr colour) override
    {
        page.Line(X(x1), Y(y1), X(x2), Y(y2), colour);
    }
    Bgr TextColour() const override { return page.TextColour(); }
    void SetTextColour(Bgr colour) override { page.SetTextColour(colour); }
    void SetTextPosition(double x, double y) override { page.SetTextPosition(X(x), Y(y)); }
    void DrawText(std::u16string_view text) override { page.DrawText(text); }
    double TextWidth(std::u16string_view text) const override
    {
        return page.TextWidth(text) / band.scaleX;
    }
    double TextHeight(std::u16string_view text) const override
    {
        return page.TextHeight(text) / band.scaleY;
    }
    double Width() const override { return band.width; }
    double Height() const override { return band.height; }

private:
    double X(double x) const { return band.x + x * band.scaleX; }
    double Y(double y) const { return band.y + y * band.scaleY; }

    PageSurface& page;
    Band band;
};

}  // namespace nox::window

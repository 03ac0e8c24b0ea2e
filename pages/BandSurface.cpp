/*
 * Clips drawing calls in the drawing's own units and only then scales them onto the page, so the
 * checks compare against the band's own width and height.
 */
#include "pages/BandSurface.h"

#include <algorithm>

namespace nox::pages {

void BandSurface::Line(double x1, double y1, double x2, double y2, drawing::Bgr colour)
{
    // Every line of a ruler is level or upright.
    if (x1 == x2 && (x1 < 0 || x1 > band.width))
        return;
    if (y1 == y2 && (y1 < 0 || y1 > band.height))
        return;
    // Lines wholly outside were dropped above; clamping alone would draw an upright line at x = -5
    // along the left edge.
    const auto cutX = [this](double x) { return std::clamp(x, 0.0, band.width); };
    const auto cutY = [this](double y) { return std::clamp(y, 0.0, band.height); };
    x1 = cutX(x1);
    x2 = cutX(x2);
    y1 = cutY(y1);
    y2 = cutY(y2);
    if (x1 == x2 && y1 == y2)
        return;
    page.Line(X(x1), Y(y1), X(x2), Y(y2), colour);
}

void BandSurface::SetTextPosition(double x, double y)
{
    textX = x;
    textY = y;
}

void BandSurface::DrawText(std::u16string_view text)
{
    const double width = TextWidth(text);
    if (textX < 0 || textX + width > band.width)
        return;
    const auto end = lineEnds.find(textY);
    const double gap = TextWidth(u" ") / 2;
    if (end != lineEnds.end() && textX < end->second + gap)
        return;
    // Recorded only for a text that is drawn, so one left out does not hold back the next.
    lineEnds[textY] = textX + width;
    page.SetTextPosition(X(textX), Y(textY));
    page.DrawText(text);
}

double BandSurface::TextWidth(std::u16string_view text) const
{
    // At scaleX 0.5, 300 twips are 600 units.
    return page.TextWidth(text) / band.scaleX;
}

double BandSurface::TextHeight(std::u16string_view text) const
{
    return page.TextHeight(text) / band.scaleY;
}

}  // namespace nox::pages

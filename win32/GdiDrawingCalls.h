// The drawing calls a GDI surface hands straight to its GdiDrawing, written
// once for the ruler view's surface and the page surface. Surface is the
// layer's interface the surface implements; Derived, the surface itself,
// holds the GdiDrawing as its member drawing and names this class a friend.
#pragma once

#include <string_view>

#include "drawing/DrawingSurface.h"
#include "win32/GdiDrawing.h"

namespace nox::win32 {

template <class Surface, class Derived> class GdiDrawingCalls : public Surface {
public:
    int PenWidth() const override { return Drawing().PenWidth(); }
    void SetPenWidth(int pixels) override { Drawing().SetPenWidth(pixels); }
    void Line(double x1, double y1, double x2, double y2, drawing::Bgr colour) override
    {
        Drawing().Line(x1, y1, x2, y2, colour);
    }
    drawing::Bgr TextColour() const override { return Drawing().TextColour(); }
    void SetTextColour(drawing::Bgr colour) override { Drawing().SetTextColour(colour); }
    void SetTextPosition(double x, double y) override { Drawing().SetTextPosition(x, y); }
    void DrawText(std::u16string_view text) override { Drawing().DrawText(text); }
    double TextWidth(std::u16string_view text) const override { return Drawing().TextWidth(text); }
    double TextHeight(std::u16string_view text) const override
    {
        return Drawing().TextHeight(text);
    }

private:
    GdiDrawing& Drawing() { return static_cast<Derived&>(*this).drawing; }
    const GdiDrawing& Drawing() const { return static_cast<const Derived&>(*this).drawing; }
};

}  // namespace nox::win32

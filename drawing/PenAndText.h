// What a surface keeps between its calls, alike on every surface: the pen
// width of the next lines and the colour and place of the next text. Surface
// is the interface the surface implements, DrawingSurface or PageSurface.
#pragma once

#include "drawing/DrawingSurface.h"

namespace nox::drawing {

template <class Surface> class PenAndText : public Surface {
public:
    int PenWidth() const override { return penWidth; }
    void SetPenWidth(int pixels) override { penWidth = pixels; }
    Bgr TextColour() const override { return textColour; }
    void SetTextColour(Bgr colour) override { textColour = colour; }
    void SetTextPosition(double x, double y) override
    {
        textX = x;
        textY = y;
    }

protected:
    int penWidth = 1;  // pixels
    Bgr textColour = kBlack;
    double textX = 0;  // twips, the text's top-left corner
    double textY = 0;
};

}  // namespace nox::drawing

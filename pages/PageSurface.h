// What printed pages need beyond the ruler view's surface: filled and framed
// rectangles, a font chosen by its role on the page, and page breaks. The
// page's Width() and Height() are its printable area in twips, with (0, 0) at
// its top-left corner; each shell gives one on a printer or a PDF writer, so
// both print the same pages.
#pragma once

#include "drawing/DrawingSurface.h"

namespace nox::pages {

// The kinds of text on a page; PageFontPoints gives each one's size, so the
// pages measure the same in every shell. The face is the shell's: DejaVu Sans,
// or its TCVN3 variant for TCVN3 texts.
enum class PageFont { Title, Heading, Body, Small, RulerCaption };

struct PageFontLook {
    double points;
    bool bold;
};

constexpr PageFontLook PageFontPoints(PageFont font)
{
    switch (font) {
    case PageFont::Title:
        return {16, true};
    case PageFont::Heading:
        return {11, true};
    case PageFont::Body:
        return {9, false};
    case PageFont::Small:
        return {7.5, false};
    case PageFont::RulerCaption:
        return {6.5, false};
    }
    return {9, false};
}

// On paper a pen's pixel is this fraction of an inch, whatever the printer's
// resolution, so that lines are as thick in every shell and on every printer.
inline constexpr double kPagePenPixelsPerInch = 200;
// The blank paper around every side of the printed pages.
inline constexpr double kPageMarginMm = 15;

class PageSurface : public drawing::DrawingSurface {
public:
    virtual void FillRectangle(double x, double y, double width, double height,
                               drawing::Bgr colour) = 0;
    // Outlined with the current pen width.
    virtual void FrameRectangle(double x, double y, double width, double height,
                                drawing::Bgr colour) = 0;
    virtual void SetFont(PageFont font) = 0;
    // Ends the current page and starts the next, white; the font, pen width
    // and text colour carry over.
    virtual void NewPage() = 0;
};

}  // namespace nox::pages

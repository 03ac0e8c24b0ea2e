/*
 * Fits a page onto its paper and draws on it with GDI, from positions in twips. PageWithin finds
 * the page's area, and the constructor turns that into the scale and origin used by the later
 * drawing calls. A device context's own font is noted before ours is selected, and goes back with
 * the pen before the context is given up.
 */
#include "win32/GdiPageSurface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "win32/EmbeddedFonts.h"
#include "window/Twips.h"

namespace nox::win32 {

PageGeometry PageWithin(const PaperArea& area, int dotsPerInchX, int dotsPerInchY)
{
    constexpr double kMmPerInch = 25.4;
    const int marginX =
        static_cast<int>(std::nearbyint(pages::kPageMarginMm / kMmPerInch * dotsPerInchX));
    const int marginY =
        static_cast<int>(std::nearbyint(pages::kPageMarginMm / kMmPerInch * dotsPerInchY));
    // Positions count from the printable area's corner, not the paper's. With a margin of 236
    // units, an offset of 100, and paper 4960 wide of which 4760 can be printed on, left is 136,
    // right is min(4760, 4624) and the width 4488, the paper less two margins.
    const int left = std::max<int>(0, marginX - area.printableOffset.x);
    const int top = std::max<int>(0, marginY - area.printableOffset.y);
    const int right =
        std::min<int>(area.printable.cx, area.paper.cx - marginX - area.printableOffset.x);
    const int bottom =
        std::min<int>(area.printable.cy, area.paper.cy - marginY - area.printableOffset.y);
    return {dotsPerInchX,
            dotsPerInchY,
            left,
            top,
            std::max(1, right - left),
            std::max(1, bottom - top)};
}

PageGeometry PrinterGeometry(HDC printer)
{
    const PaperArea area{
        {GetDeviceCaps(printer, PHYSICALWIDTH), GetDeviceCaps(printer, PHYSICALHEIGHT)},
        {GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY)},
        {GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)}};
    return PageWithin(area, GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY));
}

GdiPageSurface::GdiPageSurface(HDC first, PageGeometry geometry, ruler::ScriptIndex script,
                               NextPage next)
    : drawing(first),
      page(geometry),
      fontScript(script),
      nextPage(std::move(next)),
      originalFont(GetCurrentObject(first, OBJ_FONT))
{
    drawing.SetTwipsPerUnit(window::TwipsPerPixelAt(page.dotsPerInchX),
                            window::TwipsPerPixelAt(page.dotsPerInchY));
    drawing.SetOrigin(page.left, page.top);
    drawing.SetPenScale(page.dotsPerInchX / pages::kPagePenPixelsPerInch);
    // Texts drawn before any SetFont are in the body font, not GDI's system font.
    SelectCurrentFont();
}

GdiPageSurface::~GdiPageSurface()
{
    // The cached fonts are members, deleted after this body, so none may still be selected by
    // then.
    SelectObject(drawing.Dc(), originalFont);
    drawing.PutBack();
}

void GdiPageSurface::FillRectangle(double x, double y, double width, double height,
                                   drawing::Bgr colour)
{
    const RECT area = ToUnits(x, y, width, height);
    const BrushHandle brush(CreateSolidBrush(ToColorRef(colour)));
    FillRect(drawing.Dc(), &area, brush.get());
}

void GdiPageSurface::FrameRectangle(double x, double y, double width, double height,
                                    drawing::Bgr colour)
{
    const RECT area = ToUnits(x, y, width, height);
    drawing.SelectPen(colour);
    const HGDIOBJ brush = SelectObject(drawing.Dc(), GetStockObject(NULL_BRUSH));
    Rectangle(drawing.Dc(), area.left, area.top, area.right, area.bottom);
    SelectObject(drawing.Dc(), brush);
}

void GdiPageSurface::SetFont(pages::PageFont font)
{
    currentFont = font;
    SelectCurrentFont();
}

void GdiPageSurface::NewPage()
{
    // nextPage ends this page and may give another device context, so the old one gets its objects
    // back first, and the new one's font is noted afresh. Scale and origin stay, so the next page
    // must have the same geometry.
    SelectObject(drawing.Dc(), originalFont);
    drawing.PutBack();
    const HDC next = nextPage();
    drawing.UseDc(next);
    originalFont = GetCurrentObject(next, OBJ_FONT);
    SelectCurrentFont();
}

void GdiPageSurface::Clear()
{
    PatBlt(drawing.Dc(), page.left, page.top, page.width, page.height, WHITENESS);
}

double GdiPageSurface::Width() const { return drawing.ToTwipsX(page.width); }

double GdiPageSurface::Height() const { return drawing.ToTwipsY(page.height); }

RECT GdiPageSurface::ToUnits(double x, double y, double width, double height) const
{
    // Both edges are converted, not the width, so rectangles sharing an edge in twips share it in
    // units too.
    return {drawing.ToUnitsX(x), drawing.ToUnitsY(y), drawing.ToUnitsX(x + width),
            drawing.ToUnitsY(y + height)};
}

void GdiPageSurface::SelectCurrentFont()
{
    FontHandle& font = fonts[static_cast<std::size_t>(currentFont)];
    // Made at first use and kept across pages. The vertical resolution counts, since a point size
    // is a height.
    if (!font) {
        const pages::PageFontLook look = pages::PageFontPoints(currentFont);
        font = ScriptFont(fontScript, look.points, static_cast<UINT>(page.dotsPerInchY),
                          {.bold = look.bold});
    }
    SelectObject(drawing.Dc(), font.get());
}

}  // namespace nox::win32

// Printed pages drawn with GDI on a printer's device context, or on an
// enhanced metafile's, at the device's own resolution: twips become device
// units by its dots per inch on each axis, and the page is the paper less the
// pages' margin. Pen widths, in the layer's pixels, become as many device
// units as cover kPagePenPixelsPerInch of them per inch (at least one), the
// same thickness on every printer and in the Qt shell's pages. Texts are in
// the embedded DejaVu Sans, or its TCVN3 variant for the TCVN3 script, at the
// page font's point size.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "pages/PageSurface.h"
#include "ruler/Script.h"
#include "win32/GdiDrawing.h"
#include "win32/GdiDrawingCalls.h"
#include "win32/GdiHandle.h"

namespace nox::win32 {

// The device's dots per inch, and where the page's printable area lies, in
// device units from the device context's origin.
struct PageGeometry {
    int dotsPerInchX;
    int dotsPerInchY;
    int left;
    int top;
    int width;
    int height;
};

// What a device prints on, in its units: the whole paper, and the part of it
// the device can print on, which is where its device context's origin lies.
struct PaperArea {
    SIZE paper;
    POINT printableOffset;
    SIZE printable;
};

// The paper less kPageMarginMm on each side, and never beyond what the
// device can print on.
PageGeometry PageWithin(const PaperArea& area, int dotsPerInchX, int dotsPerInchY);

// A printer's page: its resolution and paper (GetDeviceCaps).
PageGeometry PrinterGeometry(HDC printer);

class GdiPageSurface final : public GdiDrawingCalls<pages::PageSurface, GdiPageSurface> {
public:
    // Ends the page drawn on and gives the device context of the next one:
    // EndPage and StartPage on a printer, a new metafile for metafile pages.
    using NextPage = std::function<HDC()>;

    GdiPageSurface(HDC first, PageGeometry geometry, ruler::ScriptIndex script, NextPage next);
    // Puts back the device context's own pen and font; the caller ends the
    // last page.
    ~GdiPageSurface() override;
    GdiPageSurface(const GdiPageSurface&) = delete;
    GdiPageSurface& operator=(const GdiPageSurface&) = delete;

    void FillRectangle(double x, double y, double width, double height,
                       drawing::Bgr colour) override;
    void FrameRectangle(double x, double y, double width, double height,
                        drawing::Bgr colour) override;
    void SetFont(pages::PageFont font) override;
    void NewPage() override;

    void Clear() override;
    double Width() const override;
    double Height() const override;

private:
    friend class GdiDrawingCalls<pages::PageSurface, GdiPageSurface>;

    RECT ToUnits(double x, double y, double width, double height) const;
    void SelectCurrentFont();

    static constexpr std::size_t kFonts = 5;  // one per PageFont

    GdiDrawing drawing;
    PageGeometry page;
    ruler::ScriptIndex fontScript;
    NextPage nextPage;
    std::array<FontHandle, kFonts> fonts;
    pages::PageFont currentFont = pages::PageFont::Body;
    HGDIOBJ originalFont;
};

}  // namespace nox::win32

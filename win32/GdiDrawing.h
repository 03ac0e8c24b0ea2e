// What the ruler view's surface and the page surface draw alike on a device
// context: lines with pens of a width in device units, texts at their top-left
// corner in the selected font, and twips turned into device units on each
// axis. The pens are made once per colour and width, and let go with it.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "drawing/DrawingSurface.h"
#include "win32/GdiHandle.h"

namespace nox::win32 {

// The layer's colours are 0x00BBGGRR, as COLORREF is.
constexpr COLORREF ToColorRef(drawing::Bgr colour) { return static_cast<COLORREF>(colour); }

class GdiDrawing {
public:
    explicit GdiDrawing(HDC dc);
    ~GdiDrawing();
    GdiDrawing(const GdiDrawing&) = delete;
    GdiDrawing& operator=(const GdiDrawing&) = delete;

    HDC Dc() const { return dc; }
    // Gives the device context its own pen back, before it goes or a page ends.
    void PutBack();
    // Draws on another device context from now on (the next page's), with a
    // transparent text background and top-left alignment.
    void UseDc(HDC next);
    void SetTwipsPerUnit(double x, double y);
    // Where twip 0 falls, in device units.
    void SetOrigin(int x, int y);
    // Device units per pixel of the layer's pen widths.
    void SetPenScale(double unitsPerPixel);

    int PenWidth() const { return penWidth; }
    void SetPenWidth(int pixels) { penWidth = pixels; }
    drawing::Bgr TextColour() const { return textColour; }
    void SetTextColour(drawing::Bgr colour) { textColour = colour; }
    void SetTextPosition(double x, double y);

    void Line(double x1, double y1, double x2, double y2, drawing::Bgr colour);
    void DrawText(std::u16string_view text);
    // In twips, measured in the selected font.
    double TextWidth(std::u16string_view text) const;
    double TextHeight(std::u16string_view text) const;

    int ToUnitsX(double twips) const;
    int ToUnitsY(double twips) const;
    // A length in device units, in twips.
    double ToTwipsX(int units) const { return units * twipsPerUnitX; }
    double ToTwipsY(int units) const { return units * twipsPerUnitY; }
    // The current pen width in device units, at least one.
    int PenUnits() const;
    // Selects the pen of this colour and the current width.
    void SelectPen(drawing::Bgr colour);

private:
    HPEN Pen(drawing::Bgr colour);
    SIZE Extent(std::u16string_view text) const;

    // The few pens a drawing uses: colour and width in device units.
    struct CachedPen {
        drawing::Bgr colour;
        int units;
        PenHandle pen;
    };
    static constexpr std::size_t kPenCacheSize = 8;

    HDC dc;
    HGDIOBJ originalPen;
    std::array<CachedPen, kPenCacheSize> pens{};
    std::size_t nextPen = 0;
    HPEN selectedPen = nullptr;
    int originX = 0;
    int originY = 0;
    double twipsPerUnitX = 15;
    double twipsPerUnitY = 15;
    double penScale = 1;
    int penWidth = 1;
    drawing::Bgr textColour = drawing::kBlack;
    double textX = 0;  // twips
    double textY = 0;
};

}  // namespace nox::win32

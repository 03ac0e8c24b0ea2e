// The ruler view's drawing surface: GDI into a retained memory bitmap of the
// view's size in pixels at the window's DPI. Lines are MoveToEx/LineTo with
// pens of the asked width in pixels; texts are TextOutW at their top-left
// corner, in the font the view sets.
#pragma once

#include <windows.h>

#include <array>

#include "win32/GdiHandle.h"
#include "window/DrawingSurface.h"
#include "window/Twips.h"

namespace nox::win32 {

class GdiSurface final : public window::DrawingSurface {
public:
    GdiSurface();
    ~GdiSurface() override;
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;

    // Keeps the drawing when the size stays; a new size starts white.
    void Resize(int widthPixels, int heightPixels);
    void SetTwipsPerPixel(double twipsPerPixel);
    // The font stays the caller's; it must outlive its use here, or be let go
    // with SetFont(nullptr) before the caller deletes it.
    void SetFont(HFONT font);

    // For painting the window from the drawing.
    HDC Dc() const { return dc; }
    int WidthPixels() const { return bitmapWidth; }
    int HeightPixels() const { return bitmapHeight; }

    void Clear() override;
    int PenWidth() const override;
    void SetPenWidth(int pixels) override;
    void Line(double x1, double y1, double x2, double y2, window::Bgr colour) override;
    window::Bgr TextColour() const override;
    void SetTextColour(window::Bgr colour) override;
    void SetTextPosition(double x, double y) override;
    void DrawText(std::u16string_view text) override;
    double TextWidth(std::u16string_view text) const override;
    double TextHeight(std::u16string_view text) const override;
    double Width() const override;
    double Height() const override;

private:
    HPEN Pen(window::Bgr colour);
    int ToPixels(double twips) const;
    SIZE Extent(std::u16string_view text) const;

    // The few pens a draw uses, made once: colour and width.
    struct CachedPen {
        window::Bgr colour;
        int width;
        PenHandle pen;
    };
    static constexpr std::size_t kPenCacheSize = 8;

    HDC dc;
    HGDIOBJ originalBitmap;
    HGDIOBJ originalFont;
    HGDIOBJ originalPen;
    BitmapHandle viewBitmap;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    double currentTwipsPerPixel = window::kStandardTwipsPerPixel;
    std::array<CachedPen, kPenCacheSize> pens{};
    std::size_t nextPen = 0;
    HPEN selectedPen = nullptr;
    int penWidth = 1;
    window::Bgr textColour = window::kBlack;
    double textX = 0;  // twips
    double textY = 0;
};

}  // namespace nox::win32

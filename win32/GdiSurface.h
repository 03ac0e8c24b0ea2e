// The ruler view's drawing surface: GDI into a retained memory bitmap of the
// view's size in pixels at the window's DPI. Lines are MoveToEx/LineTo with
// pens of the asked width in pixels; texts are TextOutW at their top-left
// corner, in the font the view sets.
#pragma once

#include <windows.h>

#include "drawing/DrawingSurface.h"
#include "win32/GdiDrawing.h"
#include "win32/GdiDrawingCalls.h"
#include "win32/GdiHandle.h"
#include "window/Twips.h"

namespace nox::win32 {

class GdiSurface final : public GdiDrawingCalls<drawing::DrawingSurface, GdiSurface> {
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
    HDC Dc() const { return drawing.Dc(); }
    int WidthPixels() const { return bitmapWidth; }
    int HeightPixels() const { return bitmapHeight; }

    void Clear() override;
    double Width() const override;
    double Height() const override;

private:
    friend class GdiDrawingCalls<drawing::DrawingSurface, GdiSurface>;

    DcHandle memoryDc;  // let go after the drawing has put its pen back
    GdiDrawing drawing;
    HGDIOBJ originalBitmap;
    HGDIOBJ originalFont;
    BitmapHandle viewBitmap;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    double currentTwipsPerPixel = window::kStandardTwipsPerPixel;
};

}  // namespace nox::win32

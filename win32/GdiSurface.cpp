/*
 * Keeps the ruler view's drawing in a memory bitmap, from which the window is painted through
 * Dc(). Resize makes the bitmap and SetTwipsPerPixel sets the scale; Width and Height derive from
 * both, so they change with either call.
 */
#include "win32/GdiSurface.h"

#include <algorithm>
#include <utility>

namespace nox::win32 {

GdiSurface::GdiSurface()
    : memoryDc(CreateCompatibleDC(nullptr)),
      drawing(memoryDc.get()),
      originalBitmap(GetCurrentObject(memoryDc.get(), OBJ_BITMAP)),
      originalFont(GetCurrentObject(memoryDc.get(), OBJ_FONT))
{
    drawing.SetTwipsPerUnit(currentTwipsPerPixel, currentTwipsPerPixel);
}

GdiSurface::~GdiSurface()
{
    // Both go back before the members are destroyed: viewBitmap goes first, while memoryDc still
    // lives, and a selected bitmap cannot be deleted.
    SelectObject(Dc(), originalFont);
    SelectObject(Dc(), originalBitmap);
}

void GdiSurface::Resize(int widthPixels, int heightPixels)
{
    // A bitmap has at least one pixel; a view laid out narrower still draws.
    widthPixels = std::max(widthPixels, 1);
    heightPixels = std::max(heightPixels, 1);
    if (widthPixels == bitmapWidth && heightPixels == bitmapHeight && viewBitmap)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = widthPixels;
    info.bmiHeader.biHeight = -heightPixels;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(Dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // On failure the former bitmap and its size stay in use, and the next call tries again.
    if (!bitmap)
        return;
    // The new bitmap is selected first, because the move below deletes the old one, which must be
    // out of the context by then.
    SelectObject(Dc(), bitmap.get());
    viewBitmap = std::move(bitmap);
    bitmapWidth = widthPixels;
    bitmapHeight = heightPixels;
    Clear();
}

void GdiSurface::SetTwipsPerPixel(double twipsPerPixel)
{
    currentTwipsPerPixel = twipsPerPixel;
    drawing.SetTwipsPerUnit(twipsPerPixel, twipsPerPixel);
}

void GdiSurface::SetFont(HFONT font) { SelectObject(Dc(), font != nullptr ? font : originalFont); }

void GdiSurface::Clear() { PatBlt(Dc(), 0, 0, bitmapWidth, bitmapHeight, WHITENESS); }

double GdiSurface::Width() const
{
    return window::PixelsToTwips(bitmapWidth, currentTwipsPerPixel);
}

double GdiSurface::Height() const
{
    return window::PixelsToTwips(bitmapHeight, currentTwipsPerPixel);
}

}  // namespace nox::win32

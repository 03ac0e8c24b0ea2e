#include "win32/GdiSurface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nox::win32 {

namespace {

// The layer's colours are 0x00BBGGRR, as COLORREF is.
COLORREF ToColorRef(window::Bgr colour) { return static_cast<COLORREF>(colour); }

PenHandle MakePen(window::Bgr colour, int width)
{
    if (width <= 1)
        return PenHandle(CreatePen(PS_SOLID, 1, ToColorRef(colour)));
    // A wider pen with flat ends covers exactly the line's length, as a
    // one-pixel pen does.
    const LOGBRUSH brush{BS_SOLID, ToColorRef(colour), 0};
    return PenHandle(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                                  static_cast<DWORD>(width), &brush, 0, nullptr));
}

}  // namespace

GdiSurface::GdiSurface() : dc(CreateCompatibleDC(nullptr))
{
    originalBitmap = GetCurrentObject(dc, OBJ_BITMAP);
    originalFont = GetCurrentObject(dc, OBJ_FONT);
    originalPen = GetCurrentObject(dc, OBJ_PEN);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

GdiSurface::~GdiSurface()
{
    SelectObject(dc, originalPen);
    SelectObject(dc, originalFont);
    SelectObject(dc, originalBitmap);
    DeleteDC(dc);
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
    BitmapHandle bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return;
    SelectObject(dc, bitmap.get());
    viewBitmap = std::move(bitmap);
    bitmapWidth = widthPixels;
    bitmapHeight = heightPixels;
    Clear();
}

void GdiSurface::SetTwipsPerPixel(double twipsPerPixel) { currentTwipsPerPixel = twipsPerPixel; }

void GdiSurface::SetFont(HFONT font) { SelectObject(dc, font != nullptr ? font : originalFont); }

void GdiSurface::Clear() { PatBlt(dc, 0, 0, bitmapWidth, bitmapHeight, WHITENESS); }

int GdiSurface::PenWidth() const { return penWidth; }

void GdiSurface::SetPenWidth(int pixels) { penWidth = pixels; }

void GdiSurface::Line(double x1, double y1, double x2, double y2, window::Bgr colour)
{
    HPEN pen = Pen(colour);
    // Lines come in long runs of one pen; selecting it again costs a call.
    if (pen != selectedPen) {
        SelectObject(dc, pen);
        selectedPen = pen;
    }
    MoveToEx(dc, ToPixels(x1), ToPixels(y1), nullptr);
    LineTo(dc, ToPixels(x2), ToPixels(y2));
}

window::Bgr GdiSurface::TextColour() const { return textColour; }

void GdiSurface::SetTextColour(window::Bgr colour) { textColour = colour; }

void GdiSurface::SetTextPosition(double x, double y)
{
    textX = x;
    textY = y;
}

void GdiSurface::DrawText(std::u16string_view text)
{
    SetTextColor(dc, ToColorRef(textColour));
    TextOutW(dc, ToPixels(textX), ToPixels(textY), reinterpret_cast<const wchar_t*>(text.data()),
             static_cast<int>(text.size()));
}

double GdiSurface::TextWidth(std::u16string_view text) const
{
    return window::PixelsToTwips(Extent(text).cx, currentTwipsPerPixel);
}

double GdiSurface::TextHeight(std::u16string_view text) const
{
    return window::PixelsToTwips(Extent(text).cy, currentTwipsPerPixel);
}

double GdiSurface::Width() const
{
    return window::PixelsToTwips(bitmapWidth, currentTwipsPerPixel);
}

double GdiSurface::Height() const
{
    return window::PixelsToTwips(bitmapHeight, currentTwipsPerPixel);
}

HPEN GdiSurface::Pen(window::Bgr colour)
{
    for (const CachedPen& cached : pens) {
        if (cached.pen && cached.colour == colour && cached.width == penWidth)
            return cached.pen.get();
    }
    CachedPen& slot = pens[nextPen];
    nextPen = (nextPen + 1) % pens.size();
    // The pen being replaced may be the one selected.
    SelectObject(dc, originalPen);
    selectedPen = nullptr;
    slot = {colour, penWidth, MakePen(colour, penWidth)};
    return slot.pen.get();
}

int GdiSurface::ToPixels(double twips) const
{
    // GDI takes coordinates within 2^27; a stored origin far out of range
    // puts the drawing's far ends beyond that, where clamping changes no pixel.
    constexpr double kFarthest = 1 << 26;
    return static_cast<int>(std::clamp(
        std::nearbyint(window::TwipsToPixels(twips, currentTwipsPerPixel)), -kFarthest, kFarthest));
}

SIZE GdiSurface::Extent(std::u16string_view text) const
{
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace nox::win32

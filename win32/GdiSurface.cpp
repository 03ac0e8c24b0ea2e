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

GdiSurface::GdiSurface() : dc_(CreateCompatibleDC(nullptr))
{
    originalBitmap_ = GetCurrentObject(dc_, OBJ_BITMAP);
    originalFont_ = GetCurrentObject(dc_, OBJ_FONT);
    originalPen_ = GetCurrentObject(dc_, OBJ_PEN);
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

GdiSurface::~GdiSurface()
{
    SelectObject(dc_, originalPen_);
    SelectObject(dc_, originalFont_);
    SelectObject(dc_, originalBitmap_);
    DeleteDC(dc_);
}

void GdiSurface::Resize(int widthPixels, int heightPixels)
{
    // A bitmap has at least one pixel; a view laid out narrower still draws.
    widthPixels = std::max(widthPixels, 1);
    heightPixels = std::max(heightPixels, 1);
    if (widthPixels == widthPixels_ && heightPixels == heightPixels_ && bitmap_)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = widthPixels;
    info.bmiHeader.biHeight = -heightPixels;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return;
    SelectObject(dc_, bitmap.get());
    bitmap_ = std::move(bitmap);
    widthPixels_ = widthPixels;
    heightPixels_ = heightPixels;
    Clear();
}

void GdiSurface::SetTwipsPerPixel(double twipsPerPixel) { twipsPerPixel_ = twipsPerPixel; }

void GdiSurface::SetFont(HFONT font) { SelectObject(dc_, font != nullptr ? font : originalFont_); }

void GdiSurface::Clear() { PatBlt(dc_, 0, 0, widthPixels_, heightPixels_, WHITENESS); }

int GdiSurface::PenWidth() const { return penWidth_; }

void GdiSurface::SetPenWidth(int pixels) { penWidth_ = pixels; }

void GdiSurface::Line(double x1, double y1, double x2, double y2, window::Bgr colour)
{
    HPEN pen = Pen(colour);
    // Lines come in long runs of one pen; selecting it again costs a call.
    if (pen != selectedPen_) {
        SelectObject(dc_, pen);
        selectedPen_ = pen;
    }
    MoveToEx(dc_, ToPixels(x1), ToPixels(y1), nullptr);
    LineTo(dc_, ToPixels(x2), ToPixels(y2));
}

window::Bgr GdiSurface::TextColour() const { return textColour_; }

void GdiSurface::SetTextColour(window::Bgr colour) { textColour_ = colour; }

void GdiSurface::SetTextPosition(double x, double y)
{
    textX_ = x;
    textY_ = y;
}

void GdiSurface::DrawText(std::u16string_view text)
{
    SetTextColor(dc_, ToColorRef(textColour_));
    TextOutW(dc_, ToPixels(textX_), ToPixels(textY_), reinterpret_cast<const wchar_t*>(text.data()),
             static_cast<int>(text.size()));
}

double GdiSurface::TextWidth(std::u16string_view text) const
{
    return window::PixelsToTwips(Extent(text).cx, twipsPerPixel_);
}

double GdiSurface::TextHeight(std::u16string_view text) const
{
    return window::PixelsToTwips(Extent(text).cy, twipsPerPixel_);
}

double GdiSurface::Width() const { return window::PixelsToTwips(widthPixels_, twipsPerPixel_); }

double GdiSurface::Height() const { return window::PixelsToTwips(heightPixels_, twipsPerPixel_); }

HPEN GdiSurface::Pen(window::Bgr colour)
{
    for (const CachedPen& cached : pens_) {
        if (cached.pen && cached.colour == colour && cached.width == penWidth_)
            return cached.pen.get();
    }
    CachedPen& slot = pens_[nextPen_];
    nextPen_ = (nextPen_ + 1) % pens_.size();
    // The pen being replaced may be the one selected.
    SelectObject(dc_, originalPen_);
    selectedPen_ = nullptr;
    slot = {colour, penWidth_, MakePen(colour, penWidth_)};
    return slot.pen.get();
}

int GdiSurface::ToPixels(double twips) const
{
    // GDI takes coordinates within 2^27; a stored origin far out of range
    // puts the drawing's far ends beyond that, where clamping changes no pixel.
    constexpr double kFarthest = 1 << 26;
    return static_cast<int>(std::clamp(std::nearbyint(window::TwipsToPixels(twips, twipsPerPixel_)),
                                       -kFarthest, kFarthest));
}

SIZE GdiSurface::Extent(std::u16string_view text) const
{
    SIZE size{};
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace nox::win32

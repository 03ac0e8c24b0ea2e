/*
 * Draws lines and text on a GDI device context from positions in twips. Each coordinate is divided
 * by the twips per unit, rounded and shifted by the origin. Pens are kept in a small cache and
 * selected only on a change, so selectedPen must match what the context really holds. PutBack
 * restores the context's own pen, which has to happen before cached pens are deleted or another
 * context is taken.
 */
#include "win32/GdiDrawing.h"

#include <algorithm>
#include <cmath>

namespace nox::win32 {

namespace {

PenHandle MakePen(drawing::Bgr colour, int units)
{
    // A scaled width of 0 or 1 both give the plain one-unit pen.
    if (units <= 1)
        return PenHandle(CreatePen(PS_SOLID, 1, ToColorRef(colour)));
    // A wider pen with flat ends covers exactly the line's length, as a
    // one-unit pen does.
    const LOGBRUSH brush{BS_SOLID, ToColorRef(colour), 0};
    return PenHandle(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                                  static_cast<DWORD>(units), &brush, 0, nullptr));
}

// GDI takes coordinates within 2^27; a stored origin far out of range puts
// the drawing's far ends beyond that, where clamping changes no pixel.
int ToUnits(double twips, double twipsPerUnit)
{
    // 2^26 is half of GDI's limit, which leaves room for the origin added afterwards. Clamping
    // before the cast also keeps the value within int.
    constexpr double kFarthest = 1 << 26;
    // nearbyint rounds halves to even by default: at 15 twips per unit, 37.5 twips (2.5) gives 2
    // and 52.5 (3.5) gives 4.
    return static_cast<int>(
        std::clamp(std::nearbyint(twips / twipsPerUnit), -kFarthest, kFarthest));
}

void PrepareDc(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

}  // namespace

GdiDrawing::GdiDrawing(HDC dc) : dc(dc), originalPen(GetCurrentObject(dc, OBJ_PEN))
{
    PrepareDc(dc);
}

// The cached pens are members, deleted after this body, when none of them is selected any more.
GdiDrawing::~GdiDrawing() { PutBack(); }

void GdiDrawing::PutBack()
{
    SelectObject(dc, originalPen);
    selectedPen = nullptr;
}

void GdiDrawing::UseDc(HDC next)
{
    // Nothing is restored on the old context, so PutBack must come first. It also clears
    // selectedPen, without which SelectPen could skip selecting a pen into the new context.
    dc = next;
    originalPen = GetCurrentObject(dc, OBJ_PEN);
    PrepareDc(dc);
}

void GdiDrawing::SetTwipsPerUnit(double x, double y)
{
    twipsPerUnitX = x;
    twipsPerUnitY = y;
}

void GdiDrawing::SetOrigin(int x, int y)
{
    originX = x;
    originY = y;
}

void GdiDrawing::SetPenScale(double unitsPerPixel) { penScale = unitsPerPixel; }

void GdiDrawing::SetTextPosition(double x, double y)
{
    textX = x;
    textY = y;
}

void GdiDrawing::Line(double x1, double y1, double x2, double y2, drawing::Bgr colour)
{
    SelectPen(colour);
    MoveToEx(dc, ToUnitsX(x1), ToUnitsY(y1), nullptr);
    LineTo(dc, ToUnitsX(x2), ToUnitsY(y2));
}

void GdiDrawing::DrawText(std::u16string_view text)
{
    SetTextColor(dc, ToColorRef(textColour));
    TextOutW(dc, ToUnitsX(textX), ToUnitsY(textY), reinterpret_cast<const wchar_t*>(text.data()),
             static_cast<int>(text.size()));
}

// Measured in the font selected in the context at the time of the call.
double GdiDrawing::TextWidth(std::u16string_view text) const { return ToTwipsX(Extent(text).cx); }

double GdiDrawing::TextHeight(std::u16string_view text) const { return ToTwipsY(Extent(text).cy); }

// The origin is in units and added after rounding, so moving it shifts a drawing without changing
// its shape.
int GdiDrawing::ToUnitsX(double twips) const { return originX + ToUnits(twips, twipsPerUnitX); }

int GdiDrawing::ToUnitsY(double twips) const { return originY + ToUnits(twips, twipsPerUnitY); }

int GdiDrawing::PenUnits() const
{
    // A width of 2 at scale 0.2 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::nearbyint(penWidth * penScale)));
}

void GdiDrawing::SelectPen(drawing::Bgr colour)
{
    HPEN pen = Pen(colour);
    // Lines come in long runs of one pen; selecting it again costs a call.
    if (pen != selectedPen) {
        SelectObject(dc, pen);
        selectedPen = pen;
    }
}

HPEN GdiDrawing::Pen(drawing::Bgr colour)
{
    const int units = PenUnits();
    for (const CachedPen& cached : pens) {
        if (cached.pen && cached.colour == colour && cached.units == units)
            return cached.pen.get();
    }
    // Slots are refilled in turn, so the pen made longest ago goes first, however recently it was
    // used.
    CachedPen& slot = pens[nextPen];
    nextPen = (nextPen + 1) % pens.size();
    // The pen being replaced may be the one selected.
    SelectObject(dc, originalPen);
    // GDI may give the new pen the old one's handle value; with this cleared, SelectPen still
    // selects it.
    selectedPen = nullptr;
    slot = {colour, units, MakePen(colour, units)};
    return slot.pen.get();
}

SIZE GdiDrawing::Extent(std::u16string_view text) const
{
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace nox::win32

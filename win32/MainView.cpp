// MainWindow: the drawing method, the read-out boxes, the scroll bar that
// every move of the view goes through, the typed dimension and a length
// chosen in the size sheet.
#include <algorithm>
#include <optional>

#include "win32/DecimalMark.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "window/DimensionText.h"
#include "window/MainForm.h"
#include "window/OneDecimal.h"
#include "window/RulerDrawing.h"
#include "window/ViewMotion.h"

namespace nox::win32 {

namespace {}  // namespace

void MainWindow::Ruler()
{
    const ruler::ScriptIndex script = SelectedScript();
    GdiSurface& surface = ptBox->Surface();
    surface.SetFont(viewFonts[static_cast<std::size_t>(script)].get());
    const window::Readouts readouts = window::DrawRuler(view, surface, *this, rulerCaptions);
    if (readouts.shown) {
        const char16_t mark = UserDecimalMark();
        SetWindowTextU16(tbDim, window::OneDecimal(readouts.dim, mark));
        SetWindowTextU16(tbDim0, window::OneDecimal(readouts.dim0, mark));
        SetWindowTextU16(tbDim1, window::OneDecimal(readouts.dim1, mark));
        ShowMarkerReading(readouts.MarkerMm(), script);
    }
    ptBox->Invalidate();
}

void MainWindow::OnScroll(int code)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(hScroll, SB_CTL, &info);
    int value = info.nPos;
    switch (code) {
    case SB_LINELEFT:
        value -= 1;
        break;
    case SB_LINERIGHT:
        value += 1;
        break;
    case SB_PAGELEFT:
        value -= window::kHScrollPageStep;
        break;
    case SB_PAGERIGHT:
        value += window::kHScrollPageStep;
        break;
    case SB_LEFT:
        value = info.nMin;
        break;
    case SB_RIGHT:
        value = info.nMax;
        break;
    case SB_THUMBTRACK:
        value = thumbDrag.Track(info.nTrackPos, info.nPos);
        break;
    case SB_THUMBPOSITION:
        value = thumbDrag.Release(info.nTrackPos);
        break;
    case SB_ENDSCROLL:
        thumbDrag.End();
        return;
    default:
        return;
    }
    SetScrollValue(value);
}

// The wheel over the scroll bar moves it as many single steps as the user
// scrolls lines, the value rising as the wheel turns toward the user (as a Qt
// scroll bar does); over the rest of the window it does nothing.
bool MainWindow::OnWheel(int delta)
{
    POINT pointer{};
    GetCursorPos(&pointer);
    if (WindowFromPoint(pointer) != hScroll)
        return false;
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL)
        lines = window::kHScrollPageStep;
    const int notches = delta / WHEEL_DELTA;
    SetScrollValue(GetScrollPos(hScroll, SB_CTL) - notches * static_cast<int>(lines));
    return true;
}

// As a scroll bar's value: held within its range, and the change handler
// runs, inside this call, only when the value changes.
void MainWindow::SetScrollValue(int value)
{
    value = std::clamp(value, 0, window::kHScrollMax);
    if (value == GetScrollPos(hScroll, SB_CTL))
        return;
    SetScrollPos(hScroll, SB_CTL, value, TRUE);
    ScrollChanged(value);
}

void MainWindow::SetScrollFromOrigin()
{
    SetScrollValue(window::ScrollValueFor(view.viewOrigin, 0, window::kHScrollMax));
}

void MainWindow::ScrollChanged(int value)
{
    view.viewOrigin = window::OriginForScroll(value, window::kHScrollMax, view.twipsPerMm);
    Ruler();
}

// Every step that fails ends here silently; the view moves only through the
// scroll bar, whose change handler redraws.
void MainWindow::CenterOnDimension()
{
    const std::optional<window::DimensionPlace> place =
        window::PlaceForDimension(WindowText(tbDim), UserDecimalMark(), ptBox->Surface().Width(),
                                  view.twipsPerMm, window::kHScrollMax);
    MoveView(place);
}

void MainWindow::ShowLength(double mm)
{
    MoveView(
        window::PlaceForLength(mm, ptBox->Surface().Width(), view.twipsPerMm, window::kHScrollMax));
}

void MainWindow::MoveView(const std::optional<window::DimensionPlace>& place)
{
    if (!place)
        return;
    view.viewOrigin = place->origin;
    SetScrollValue(place->scrollValue);
}

}  // namespace nox::win32

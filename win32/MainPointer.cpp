// MainWindow: the press and release on the view, the timer of the drag step
// and the pointer read-out, and the blinking link. The arithmetic of each is
// the layer's (window/PointerDrag.h, PointerReadout.h).
#include <optional>
#include <string>

#include "win32/ControlIds.h"
#include "win32/DecimalMark.h"
#include "win32/MainWindow.h"
#include "window/Blink.h"
#include "window/MainForm.h"
#include "window/PointerDrag.h"
#include "window/PointerReadout.h"

namespace nox::win32 {

namespace {

window::PixelPoint CursorPos()
{
    POINT pointer{};
    GetCursorPos(&pointer);
    return {pointer.x, pointer.y};
}

}  // namespace

void MainWindow::SetTimerInterval(int milliseconds)
{
    // The same timer again: only its interval changes.
    timerIntervalMs = milliseconds;
    SetTimer(hwnd, kTimerId, static_cast<UINT>(milliseconds), nullptr);
}

void MainWindow::PressOnView()
{
    SetTimerInterval(window::kDragIntervalMs);
    drag.Press(CursorPos().x);
    ptBox->SetDragCursor(true);
}

void MainWindow::DragStep()
{
    cursorPos = CursorPos();
    if (const std::optional<double> origin = drag.Step(cursorPos.x, view, TwipsPerPixel())) {
        view.viewOrigin = *origin;
        SetScrollFromOrigin();
    }
}

void MainWindow::ReleaseOnView()
{
    SetTimerInterval(window::kIdleIntervalMs);
    ptBox->SetDragCursor(false);
    Sleep(1);
    Glide(drag.Release(CursorPos().x, view, TwipsPerPixel()));
}

// Runs to its end without returning to the message loop, so each frame paints
// the boxes and the view itself.
void MainWindow::Glide(const std::vector<double>& frames)
{
    for (const double frame : frames) {
        view.viewOrigin = frame;
        SetScrollFromOrigin();
        for (HWND box : {tbDim, tbDim0, tbDim1})
            UpdateWindow(box);
        ptBox->Repaint();
    }
}

void MainWindow::TimerTick()
{
    if (drag.Dragging())
        DragStep();
    if (timerIntervalMs > window::kDragIntervalMs)
        ReadOut();
}

// The ruler position under the pointer, anywhere over the window.
void MainWindow::ReadOut()
{
    cursorPos = CursorPos();
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    windowRect = {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    POINT viewLeft{0, 0};
    ClientToScreen(ptBox->Handle(), &viewLeft);
    const std::optional<std::u16string> text =
        window::PointerReadout(cursorPos, windowRect, viewLeft.x, TwipsPerPixel(), view.viewOrigin,
                               view.twipsPerMm, view.leftMargin, UserDecimalMark());
    if (text)
        SetPointerReadout(*text);
}

void MainWindow::Timer1Tick()
{
    label5Colour = window::Blink(label5Colour);
    InvalidateRect(label5, nullptr, TRUE);
}

}  // namespace nox::win32

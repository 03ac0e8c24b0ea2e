// MainWindow: the press and release on the view, the timer of the drag step
// and the pointer read-out, and the blinking link. The arithmetic of each is
// the layer's (window/PointerDrag.h, PointerReadout.h).
#include <optional>
#include <string>

#include "win32/ControlIds.h"
#include "win32/DecimalMark.h"
#include "win32/MainWindow.h"
#include "window/Blink.h"
#include "window/PointerDrag.h"
#include "window/MainForm.h"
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
    timerIntervalMs_ = milliseconds;
    SetTimer(window_, kTimerId, static_cast<UINT>(milliseconds), nullptr);
}

void MainWindow::PressOnView()
{
    SetTimerInterval(window::kDragIntervalMs);
    drag_.Press(CursorPos().x);
    ptBox_->SetDragCursor(true);
}

void MainWindow::DragStep()
{
    cursorPos_ = CursorPos();
    if (const std::optional<double> origin = drag_.Step(cursorPos_.x, view_, TwipsPerPixel())) {
        view_.viewOrigin = *origin;
        SetScrollFromOrigin();
    }
}

void MainWindow::ReleaseOnView()
{
    SetTimerInterval(window::kIdleIntervalMs);
    ptBox_->SetDragCursor(false);
    Sleep(1);
    Glide(drag_.Release(CursorPos().x, view_, TwipsPerPixel()));
}

// Runs to its end without returning to the message loop, so each frame paints
// the boxes and the view itself.
void MainWindow::Glide(const std::vector<double>& frames)
{
    for (const double frame : frames) {
        view_.viewOrigin = frame;
        SetScrollFromOrigin();
        for (HWND box : {tbDim_, tbDim0_, tbDim1_})
            UpdateWindow(box);
        ptBox_->Repaint();
    }
}

void MainWindow::TimerTick()
{
    if (drag_.Dragging())
        DragStep();
    if (timerIntervalMs_ > window::kDragIntervalMs)
        ReadOut();
}

// The ruler position under the pointer, anywhere over the window.
void MainWindow::ReadOut()
{
    cursorPos_ = CursorPos();
    RECT frame{};
    GetWindowRect(window_, &frame);
    windowRect_ = {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    POINT viewLeft{0, 0};
    ClientToScreen(ptBox_->Handle(), &viewLeft);
    const std::optional<std::u16string> text = window::PointerReadout(
        cursorPos_, windowRect_, viewLeft.x, TwipsPerPixel(), view_.viewOrigin, view_.twipsPerMm,
        view_.leftMargin, UserDecimalMark());
    if (text)
        SetPointerReadout(*text);
}

void MainWindow::Timer1Tick()
{
    label5Colour_ = window::Blink(label5Colour_);
    InvalidateRect(label5_, nullptr, TRUE);
}

}  // namespace nox::win32

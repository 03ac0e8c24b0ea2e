// MainWindow: the press and release on the view, the timer of the drag step
// and the pointer read-out, and the blinking link.
#include "win32/ControlIds.h"
#include "win32/MainWindow.h"
#include "window/Blink.h"

namespace nox::win32 {

void MainWindow::SetTimerInterval(UINT milliseconds)
{
    // The same timer again: only its interval changes.
    timerIntervalMs_ = milliseconds;
    SetTimer(window_, kTimerId, milliseconds, nullptr);
}

void MainWindow::PressOnView() {}

void MainWindow::ReleaseOnView() {}

void MainWindow::TimerTick() {}

void MainWindow::Timer1Tick()
{
    label5Colour_ = window::Blink(label5Colour_);
    InvalidateRect(label5_, nullptr, TRUE);
}

}  // namespace nox::win32

// Main: dragging the view, the glide after the release, the position
// read-out under the pointer and the blinking link.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <optional>
#include <string>

#include "qt/BgrColour.h"
#include "qt/Main.h"
#include "qt/RulerBox.h"
#include "window/Blink.h"
#include "window/Drag.h"
#include "window/Glide.h"
#include "window/PointerReadout.h"
#include "window/ViewMotion.h"

namespace nox {

void Main::PressOnView()
{
    Timer->setInterval(kDragIntervalMs);
    dragStartPos = seam.CursorPos();
    dragging = true;
    ptBox->setCursor(Qt::SizeAllCursor);
}

void Main::DragStep()
{
    cursorPos = seam.CursorPos();
    const window::DragStep step =
        window::NextDragStep(view.viewOrigin, dragRemainder, cursorPos.x() - dragStartPos.x(),
                             TwipsPerPixel(), view.twipsPerMm);
    view.viewOrigin = step.origin;
    dragRemainder = step.remainder;
    if (step.moved)
        SetScrollFromOrigin();
    dragStartPos = cursorPos;
}

void Main::ReleaseOnView()
{
    Timer->setInterval(kIdleIntervalMs);
    dragging = false;
    ptBox->unsetCursor();
    seam.Pause1ms();
    const QPoint pointer = seam.CursorPos();
    Glide(window::GlideFrames(view.viewOrigin, pointer.x() - dragStartPos.x(), TwipsPerPixel(),
                              view.twipsPerMm));
}

// Runs to its end without returning to the event loop, so each frame paints
// the boxes and the view itself.
void Main::Glide(const std::vector<double>& frames)
{
    for (const double frame : frames) {
        view.viewOrigin = frame;
        SetScrollFromOrigin();
        tbDim->repaint();
        tbDim0->repaint();
        tbDim1->repaint();
        ptBox->repaint();
    }
}

void Main::ShiftView(double shift)
{
    view.viewOrigin = window::ShiftedOrigin(view.viewOrigin, shift, view.twipsPerMm);
    SetScrollFromOrigin();
}

void Main::TimerTick()
{
    if (dragging)
        DragStep();
    if (Timer->interval() > kDragIntervalMs)
        ReadOut();
}

// The ruler position under the pointer, anywhere over the window.
void Main::ReadOut()
{
    cursorPos = seam.CursorPos();
    windowRect = seam.WindowRect(*this);
    const std::optional<std::u16string> text = window::PointerReadout(
        {cursorPos.x(), cursorPos.y()},
        {windowRect.x(), windowRect.y(), windowRect.width(), windowRect.height()},
        ptBox->mapToGlobal(QPoint(0, 0)).x(), TwipsPerPixel(), view.viewOrigin, view.twipsPerMm,
        view.leftMargin, DecimalMark());
    if (text)
        sttPanel2->setText(QString::fromStdU16String(*text));
}

void Main::Timer1Tick()
{
    QPalette palette = Label5->palette();
    const QColor shown = palette.color(QPalette::WindowText);
    const auto bgr =
        static_cast<window::Bgr>(shown.red() | shown.green() << 8 | shown.blue() << 16);
    palette.setColor(QPalette::WindowText, ToQColor(window::Blink(bgr)));
    Label5->setPalette(palette);
}

}  // namespace nox

// Main: dragging the view, the glide after the release, the position
// read-out under the pointer and the blinking link.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <optional>
#include <string>

#include "qt/BgrColour.h"
#include "qt/DimensionBox.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/Main.h"
#include "qt/QtText.h"
#include "qt/RulerBox.h"
#include "window/Blink.h"
#include "window/MainForm.h"
#include "window/PointerReadout.h"
#include "window/ViewMotion.h"

namespace nox::qt {

void Main::PressOnView()
{
    Timer->setInterval(window::kDragIntervalMs);
    drag.Press(seam.CursorPos().x());
    ptBox->setCursor(Qt::SizeAllCursor);
}

void Main::DragStep()
{
    cursorPos = seam.CursorPos();
    if (const std::optional<double> origin = drag.Step(cursorPos.x(), view, TwipsPerPixel())) {
        view.viewOrigin = *origin;
        SetScrollFromOrigin();
    }
}

void Main::ReleaseOnView()
{
    Timer->setInterval(window::kIdleIntervalMs);
    ptBox->unsetCursor();
    seam.Pause1ms();
    Glide(drag.Release(seam.CursorPos().x(), view, TwipsPerPixel()));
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
    if (drag.Dragging())
        DragStep();
    if (Timer->interval() > window::kDragIntervalMs)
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
        view.leftMargin, LocaleDecimalMark());
    if (text)
        sttPanel2->setText(ToQString(*text));
}

void Main::Timer1Tick()
{
    QPalette palette = Label5->palette();
    const window::Bgr shown = ToBgr(palette.color(QPalette::WindowText));
    palette.setColor(QPalette::WindowText, ToQColor(window::Blink(shown)));
    Label5->setPalette(palette);
}

}  // namespace nox::qt

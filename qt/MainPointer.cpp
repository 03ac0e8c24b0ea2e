// Main: dragging the view, the glide after the release, the position
// read-out under the pointer and the blinking link.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "qt/BgrColour.h"
#include "qt/Main.h"
#include "qt/RulerBox.h"
#include "window/Blink.h"

namespace nox {

namespace {

constexpr std::int32_t kFlingFactor = 10;
constexpr double kSlowBandLow = 0.2;
constexpr double kFastBandLow = 0.3;
constexpr double kFastBandHigh = 0.7;
constexpr double kSlowBandHigh = 0.8;
constexpr double kFastExtraSteps = 3;
constexpr double kSlowExtraSteps = 1;

// The largest multiple of k not farther from zero than t.
double WholeMillimetres(double t, double k) { return k * std::trunc(t / k); }

}  // namespace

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
    const int moved = cursorPos.x() - dragStartPos.x();
    const double tpp = TwipsPerPixel();
    const double k = view.twipsPerMm;
    const double t = std::nearbyint((moved + dragRemainder) * tpp);
    const double w = WholeMillimetres(t, k);
    if (w != 0) {
        // The content follows the pointer: moving right shows smaller positions.
        view.viewOrigin -= w;
        dragRemainder = (t - w) / tpp;
        view.viewOrigin = std::clamp(view.viewOrigin, 0.0, kRangeEndUnits);
        SetScrollFromOrigin();
    } else {
        dragRemainder += moved;
    }
    dragStartPos = cursorPos;
}

void Main::ReleaseOnView()
{
    Timer->setInterval(kIdleIntervalMs);
    dragging = false;
    ptBox->unsetCursor();
    seam.Pause1ms();
    const QPoint pointer = seam.CursorPos();
    const double start = view.viewOrigin;
    const std::int32_t tenfold = (pointer.x() - dragStartPos.x()) * kFlingFactor;
    const double k = view.twipsPerMm;
    const double fling = WholeMillimetres(std::nearbyint(tenfold * TwipsPerPixel()), k);
    const double target = start - fling;
    Glide(start, target, target >= start ? k : -k);
}

// Runs to its end without returning to the event loop, so each frame paints
// the boxes and the view itself.
void Main::Glide(double start, double target, double step)
{
    const double distance = std::fabs(target - start);
    for (double v = start; step > 0 ? v <= target : v >= target; v += step) {
        const double done = std::fabs(v - start);
        if (kFastBandLow * distance < done && done < kFastBandHigh * distance)
            v += kFastExtraSteps * step;
        else if (kSlowBandLow * distance < done && done < kSlowBandHigh * distance)
            v += kSlowExtraSteps * step;
        view.viewOrigin = v;
        ShiftView(0);
        tbDim->repaint();
        tbDim0->repaint();
        tbDim1->repaint();
        ptBox->repaint();
    }
}

void Main::ShiftView(double shift)
{
    view.viewOrigin += WholeMillimetres(std::nearbyint(shift), view.twipsPerMm);
    if (view.viewOrigin < 0)
        view.viewOrigin += kRangeEndUnits;
    if (view.viewOrigin > kRangeEndUnits)
        view.viewOrigin -= kRangeEndUnits;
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
    const int right = windowRect.x() + windowRect.width();
    const int bottom = windowRect.y() + windowRect.height();
    if (!(windowRect.x() < cursorPos.x() && cursorPos.x() < right && windowRect.y() < cursorPos.y()
          && cursorPos.y() < bottom))
        return;
    // Measured from the view's own left edge, whatever frame the window has.
    const int viewLeft = ptBox->mapToGlobal(QPoint(0, 0)).x();
    const double x = TwipsPerPixel() * (cursorPos.x() - viewLeft);
    const double k = view.twipsPerMm;
    const double millimetres = (x + view.viewOrigin) / k - view.leftMargin / k;
    sttPanel2->setText(OneDecimal(millimetres / 10) + QStringLiteral(" cm"));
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

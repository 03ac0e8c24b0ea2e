// The real platform behind the seam.
#include "window/PlatformSeam.h"

#include <QCursor>
#include <QThread>
#include <QWidget>

#include "window/Twips.h"

namespace nox {

QPoint PlatformSeam::CursorPos() const { return QCursor::pos(); }

// frameGeometry takes in the title bar and borders, which geometry() would leave out.
QRect PlatformSeam::WindowRect(const QWidget& window) const { return window.frameGeometry(); }

void PlatformSeam::Pause1ms() const { QThread::msleep(1); }

double PlatformSeam::TwipsPerPixel(const QWidget& widget) const
{
    // The widget's own logical resolution, so the result follows that widget's device.
    return TwipsPerPixelAt(widget.logicalDpiX());
}

}  // namespace nox

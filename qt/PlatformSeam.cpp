// The real platform behind the seam.
#include "qt/PlatformSeam.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include "qt/PointerTracker.h"
#include "window/Twips.h"

namespace nox::qt {

// The tracker is made on the first call and belongs to the application object. Being a QPointer,
// it reads null once that object has deleted it.
QPoint PlatformSeam::CursorPos() const
{
    if (tracker.isNull())
        tracker = new PointerTracker(QCoreApplication::instance());
    // The tracker knows only events since it was made, so the first call falls through to QCursor.
    if (const auto reported = tracker->Position())
        return *reported;
    return QCursor::pos();
}

QRect PlatformSeam::WindowRect(const QWidget& window) const { return window.frameGeometry(); }

void PlatformSeam::Pause1ms() const { QThread::msleep(1); }

double PlatformSeam::TwipsPerPixel(const QWidget& widget) const
{
    // At 96 logical DPI this is 1440 / 96 = 15 twips per pixel.
    return window::TwipsPerPixelAt(widget.logicalDpiX());
}

void PlatformSeam::OpenAddress(const char* address) const
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(address)));
}

}  // namespace nox::qt

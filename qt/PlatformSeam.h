// The few platform calls of the windows that tests replace.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

namespace nox::qt {

class PointerTracker;

class PlatformSeam {
public:
    virtual ~PlatformSeam() = default;
    // Screen pixels: where the pointer was last reported over one of the
    // program's windows, or else where the display server says it is.
    virtual QPoint CursorPos() const;
    virtual QRect WindowRect(const QWidget& window) const;  // frame included, screen pixels
    virtual void Pause1ms() const;
    virtual double TwipsPerPixel(const QWidget& widget) const;  // 1440 / logical DPI
    // Hands a web address to the desktop; a failure is not reported.
    virtual void OpenAddress(const char* address) const;

private:
    mutable QPointer<PointerTracker> tracker;  // made at the first position asked for
};

}  // namespace nox::qt

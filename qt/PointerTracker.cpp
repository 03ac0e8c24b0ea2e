#include "qt/PointerTracker.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWindow>

namespace nox::qt {

PointerTracker::PointerTracker(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

PointerTracker::~PointerTracker()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

std::optional<QPoint> PointerTracker::Position() const
{
    // A report from outside the window comes from a held button (the window
    // keeps the pointer until the release), and a hidden window reports
    // nothing more: in both the pointer may since have gone anywhere.
    if (window.isNull() || !window->isVisible() || !window->geometry().contains(position))
        return std::nullopt;
    return position;
}

bool PointerTracker::eventFilter(QObject* watched, QEvent* event)
{
    // The windowing system's reports arrive at the windows, before any widget.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        window = static_cast<QWindow*>(watched);
        position = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        window = static_cast<QWindow*>(watched);
        position = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        break;
    case QEvent::Leave:
        if (watched == window)
            window.clear();
        break;
    default:
        break;
    }
    return false;
}

}  // namespace nox::qt

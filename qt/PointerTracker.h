// Where the windowing system last reported the pointer over one of the
// program's windows. While the pointer is over them its position needs no
// query of the display server, which would otherwise be a round trip on
// every tick of the read-out.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

class QWindow;

namespace nox::qt {

class PointerTracker : public QObject {
public:
    // Watches every event of the application until the parent goes.
    explicit PointerTracker(QObject* parent);
    ~PointerTracker() override;

    // In screen pixels; nothing when the pointer may be anywhere else.
    std::optional<QPoint> Position() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window;  // the window of the last report; none after it was left
    QPoint position;
};

}  // namespace nox::qt

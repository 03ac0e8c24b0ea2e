// Where the pointer is known to be without asking the display server: only
// while the windowing system's last report from one of the program's shown
// windows lies inside that window.
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

#include "qt/PlatformSeam.h"
#include "qt/PointerTracker.h"

using namespace nox;
using namespace nox::qt;

namespace {

// Covers x 100 to 299 and y 100 to 199 on the screen, so kInside and the small offsets added to it
// below stay within the window, while kOutside lies above and to the left of it.
const QRect kWindowGeometry(100, 100, 200, 100);
const QPoint kInside(150, 150);
const QPoint kOutside(50, 50);

std::unique_ptr<QWindow> ShownWindow()
{
    auto window = std::make_unique<QWindow>();
    window->setGeometry(kWindowGeometry);
    window->show();
    return window;
}

// Takes a global position and derives the local one from the window's corner, so kInside becomes
// (50, 50). sendEvent delivers before it returns, which lets a test check the tracker on the very
// next line.
void Enter(QObject* receiver, QPoint global)
{
    QEnterEvent event(QPointF(global - kWindowGeometry.topLeft()), QPointF(global),
                      QPointF(global));
    QCoreApplication::sendEvent(receiver, &event);
}

void Mouse(QObject* receiver, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    // In Qt a move names no causing button, and `held` is the state after the event: a press
    // passes LeftButton, a release NoButton.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(global - kWindowGeometry.topLeft()), QPointF(global), button,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
}

void Leave(QObject* receiver)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(receiver, &event);
}

}  // namespace

class PointerTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheReportsOfTheWindow()
    {
        PointerTracker tracker(this);
        auto window = ShownWindow();
        QWindow other;
        QWidget widget;
        QCOMPARE(tracker.Position(), std::nullopt);

        Enter(window.get(), kInside);
        QCOMPARE(tracker.Position(), kInside);
        Mouse(window.get(), QEvent::MouseMove, kInside + QPoint(10, 20), Qt::NoButton);
        QCOMPARE(tracker.Position(), kInside + QPoint(10, 20));
        // A held button keeps the pointer reported beyond the window's edge.
        Mouse(window.get(), QEvent::MouseButtonPress, kInside, Qt::LeftButton);
        Mouse(window.get(), QEvent::MouseMove, kOutside, Qt::LeftButton);
        QCOMPARE(tracker.Position(), std::nullopt);
        // The release lies inside again, so one report is enough to make the position known after
        // it was lost.
        Mouse(window.get(), QEvent::MouseButtonRelease, kInside + QPoint(1, 1), Qt::NoButton);
        QCOMPARE(tracker.Position(), kInside + QPoint(1, 1));

        // Leaving another window, or a widget's own events, change nothing.
        Leave(&other);
        // The point would lie inside the shown window, so a tracker that listened to widgets would
        // move to (180, 150) and fail the next check.
        Mouse(&widget, QEvent::MouseMove, kInside + QPoint(30, 0), Qt::NoButton);
        QCOMPARE(tracker.Position(), kInside + QPoint(1, 1));
        Leave(window.get());
        QCOMPARE(tracker.Position(), std::nullopt);
        Mouse(&widget, QEvent::MouseMove, kInside, Qt::NoButton);
        QCOMPARE(tracker.Position(), std::nullopt);
    }

    void forgetsHiddenAndDestroyedWindows()
    {
        PointerTracker tracker(this);
        auto window = ShownWindow();
        Enter(window.get(), kInside);
        window->hide();
        QCOMPARE(tracker.Position(), std::nullopt);
        window->show();
        Enter(window.get(), kInside);
        // The tracker outlives the window here, so it must drop the position when the window is
        // destroyed without a Leave event.
        window.reset();
        QCOMPARE(tracker.Position(), std::nullopt);
    }

    void seamAsksTheServerOnlyWhenNothingIsReported()
    {
        const PlatformSeam seam;
        auto window = ShownWindow();
        QCursor::setPos(kOutside);
        // The two sources must differ, or the later comparison with kInside would pass even if the
        // seam had asked the server.
        QVERIFY(QCursor::pos() != kInside);
        QCOMPARE(seam.CursorPos(), QCursor::pos());
        Enter(window.get(), kInside);
        QCOMPARE(seam.CursorPos(), kInside);
        Leave(window.get());
        QCOMPARE(seam.CursorPos(), QCursor::pos());
    }
};

QTEST_MAIN(PointerTrackerTest)
#include "test_pointer_tracker.moc"

// Dragging the view, the glide after the release, the read-out under the
// pointer and the blinking link, with a pointer the test moves.
#include <QHash>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "qt/BgrColour.h"
#include "qt/Fonts.h"
#include "tests/qt/test_main_fixture.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

constexpr int kPressX = 500;  // screen pixels

// Counts the paints of the four controls a glide repaints, and records where
// the view stood at each paint of ptBox. Qt may paint a control twice in one
// frame (a repaint flushes what else is pending), so equal neighbours are one
// frame.
class PaintRecorder : public QObject {
public:
    // Keeps a reference to the window, so it must be declared after it and go first. Qt takes the
    // filter off the controls by itself when the recorder is destroyed.
    explicit PaintRecorder(const Main& main) : main(main)
    {
        for (QWidget* widget : Watched())
            widget->installEventFilter(this);
    }
    QList<QWidget*> Watched() const
    {
        return {TbDim(main), TbDim0(main), TbDim1(main), PtBox(main)};
    }

    QHash<QObject*, int> paints;
    QList<double> viewFrames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the event before the control paints, so the origin recorded is the one
        // this paint is about to show.
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
            if (watched == PtBox(main)
                && (viewFrames.isEmpty() || viewFrames.last() != main.ViewOrigin()))
                viewFrames.append(main.ViewOrigin());
        }
        // False lets the event go on to the control; true would swallow the paint.
        return false;
    }

private:
    const Main& main;
};

}  // namespace

// Each row gets a new hive, a fake seam that supplies the pointer, the scale and the window's
// rectangle, and a shown window with both timers stopped. A drag is then played by Press, any
// number of TickAt calls and ReleaseOnView, so every step happens exactly when a test asks for it.
class TestMainPointer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void init()
    {
        hive = std::make_unique<PrivateHive>();
        seam = std::make_unique<FakeSeam>();
        main = ShownMain(*seam);
        // The tests tick by hand.
        Timer(*main)->stop();
        // This timer makes the link blink; left running, it could change the colour between two
        // checks of linkBlinks.
        Control<QTimer>(*main, "Timer1")->stop();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init: the window was given a reference to the seam
        // and works on the hive, so it has to go before both.
        main.reset();
        seam.reset();
        hive.reset();
        QLocale::setDefault(startLocale);
    }

    void dragStepFollowsThePointer_data();
    void dragStepFollowsThePointer();
    void remainderIsCarriedIntoTheNextDrag();
    void dragClampsAtTheEnds_data();
    void dragClampsAtTheEnds();
    void releaseGlides_data();
    void releaseGlides();
    void mouseOnTheViewPressesAndReleases();
    void readOutUnderThePointer_data();
    void readOutUnderThePointer();
    void noReadOutWhileDragging();
    void oneDecimalRoundsHalvesAwayFromZero_data();
    void oneDecimalRoundsHalvesAwayFromZero();
    void linkBlinks();

private:
    void Press()
    {
        // PressOnView takes no position and reads the pointer from the seam, so the pointer has to
        // be placed first.
        seam->cursor = QPoint(kPressX, 300);
        main->PressOnView();
    }
    // x is a place on the screen, not a distance: two calls with the same x are a movement
    // followed by a standstill.
    void TickAt(int x)
    {
        seam->cursor.setX(x);
        main->TimerTick();
    }

    std::unique_ptr<PrivateHive> hive;
    std::unique_ptr<FakeSeam> seam;
    std::unique_ptr<Main> main;
    const QLocale startLocale;
};

void TestMainPointer::dragStepFollowsThePointer_data()
{
    QTest::addColumn<int>("pixelsPerTick");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("remainder");  // pixels
    // From 1 m; 100 twips (1 mm) is 6 2/3 pixels at 15 twips a pixel. The
    // steps' arithmetic is the layer's (tests/window/DragTest); these rows
    // check that a step moves the scroll bar and the boxes, or not.
    QTest::newRow("1 px") << 1 << 1 << 100000.0 << 1.0;
    // 7 * 15 = 105 twips make one step of 100. Dragging right moves the view back, 100000 - 100 =
    // 99900, and the 5 twips left over are a third of a pixel.
    QTest::newRow("7 px, 105 twips") << 7 << 1 << 99900.0 << 5.0 / 15;
}

void TestMainPointer::dragStepFollowsThePointer()
{
    QFETCH(int, pixelsPerTick);
    QFETCH(int, ticks);
    QFETCH(double, origin);
    QFETCH(double, remainder);
    HScroll(*main)->setValue(1000);
    Press();
    for (int tick = 1; tick <= ticks; ++tick)
        TickAt(kPressX + tick * pixelsPerTick);

    QCOMPARE(main->ViewOrigin(), origin);
    QCOMPARE(main->DragRemainder() + 1, remainder + 1);  // fuzzy also near 0
    QCOMPARE(HScroll(*main)->value(), qRound(origin / 100));
    QCOMPARE(TbDim0(*main)->text(), Main::OneDecimal(origin / 1000));
}

void TestMainPointer::remainderIsCarriedIntoTheNextDrag()
{
    HScroll(*main)->setValue(1000);
    Press();
    // 6 * 15 = 90 twips are no full step, so all 6 pixels stay as the remainder, which the release
    // must not clear.
    TickAt(kPressX + 6);
    main->ReleaseOnView();  // no movement since the last step: no glide
    QCOMPARE(main->ViewOrigin(), 100000.0);
    QCOMPARE(main->DragRemainder(), 6.0);

    Press();
    // One pixel alone would not move the view; with the 6 carried over it is 7 pixels or 105
    // twips, one step with 5 twips left.
    TickAt(kPressX + 1);
    QCOMPARE(main->ViewOrigin(), 99900.0);
    QCOMPARE(main->DragRemainder(), 5.0 / 15);
}

void TestMainPointer::dragClampsAtTheEnds_data()
{
    QTest::addColumn<int>("startScroll");
    QTest::addColumn<int>("moved");
    QTest::addColumn<double>("origin");
    QTest::addColumn<int>("redraws");
    QTest::newRow("right at 0") << 0 << 20 << 0.0 << 0;
    QTest::newRow("left at 15 m") << 15000 << -20 << 1500000.0 << 0;
    // 20 pixels are 300 twips, three steps. From 100 that would lead to -200, so the view stops at
    // 0 with a single change of the bar. In the rows that start at an end nothing changes, and
    // nothing may be redrawn.
    QTest::newRow("right past 0") << 1 << 20 << 0.0 << 1;
    QTest::newRow("left past 15 m") << 14999 << -20 << 1500000.0 << 1;
}

void TestMainPointer::dragClampsAtTheEnds()
{
    QFETCH(int, startScroll);
    QFETCH(int, moved);
    QFETCH(double, origin);
    QFETCH(int, redraws);
    HScroll(*main)->setValue(startScroll);
    // Set up after the bar is placed, so that the placing itself is not counted.
    QSignalSpy changes(HScroll(*main), &QScrollBar::valueChanged);
    Press();
    TickAt(kPressX + moved);
    QCOMPARE(main->ViewOrigin(), origin);
    QCOMPARE(changes.count(), redraws);
}

void TestMainPointer::releaseGlides_data()
{
    QTest::addColumn<int>("startScroll");
    QTest::addColumn<int>("moved");  // pixels between the last drag step and the release
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QList<double>>("frames");
    // The frames themselves are the layer's (tests/window/GlideTest); these
    // rows check that each one is painted and goes through the scroll bar.
    QTest::newRow("no movement: one frame") << 1000 << 0 << 15.0 << QList<double>{100000};
    // The frames go back by 1, 1, 2, 4, 1 and 1 steps of 100, ten in all, from 100000 to 99000:
    // slow at both ends and fast in the middle.
    QTest::newRow("10 steps") << 1000 << 7 << 15.0
                              << QList<double>{100000, 99900, 99800, 99600, 99200, 99100, 99000};
    // Fifteen steps back from 500 would end at -1000. A glide does not stop at 0 as a drag does
    // but goes on from the 15 m end, so it comes to rest at 1500000 - 1000 = 1499000.
    QTest::newRow("passing 0 jumps near 15 m")
        << 5 << 10 << 15.0
        << QList<double>{500, 400, 300, 200, 0, 1499600, 1499200, 1499100, 1499000};
}

void TestMainPointer::releaseGlides()
{
    QFETCH(int, startScroll);
    QFETCH(int, moved);
    QFETCH(double, twipsPerPixel);
    QFETCH(QList<double>, frames);
    HScroll(*main)->setValue(startScroll);
    Press();
    // A tick without movement makes kPressX the place of the last drag step, so the glide is
    // measured from there and its length depends on moved alone.
    TickAt(kPressX);
    QCoreApplication::processEvents();  // no paint left pending from before

    QSignalSpy changes(HScroll(*main), &QScrollBar::valueChanged);
    PaintRecorder recorder(*main);
    seam->cursor.setX(kPressX + moved);
    seam->twipsPerPixel = twipsPerPixel;
    main->ReleaseOnView();

    QCOMPARE(recorder.viewFrames, frames);
    // At least one paint per frame for each control, since Qt may add some; the exact frames are
    // checked on the view alone.
    for (QWidget* widget : recorder.Watched())
        QVERIFY2(recorder.paints.value(widget) >= frames.size(), qPrintable(widget->objectName()));
    QCOMPARE(changes.count(), frames.size() - 1);  // the first frame is the start
    QCOMPARE(seam->pauses, 1);
    QVERIFY(!main->Dragging());
    QCOMPARE(Timer(*main)->interval(), 40);
}

void TestMainPointer::mouseOnTheViewPressesAndReleases()
{
    seam->cursor = QPoint(kPressX, 300);
    // The point only has to hit the view; the place of the press on the screen comes from the
    // seam.
    QTest::mousePress(PtBox(*main), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(main->Dragging());
    QCOMPARE(Timer(*main)->interval(), 1);
    QCOMPARE(PtBox(*main)->cursor().shape(), Qt::SizeAllCursor);

    QTest::mouseRelease(PtBox(*main), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(!main->Dragging());
    QCOMPARE(Timer(*main)->interval(), 40);
    // The view's own cursor is removed, not replaced by an arrow, so it again takes that of its
    // parent.
    QVERIFY(!PtBox(*main)->testAttribute(Qt::WA_SetCursor));
    // Even a release without any movement makes its one pause.
    QCOMPARE(seam->pauses, 1);
}

void TestMainPointer::readOutUnderThePointer_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("startScroll");
    QTest::addColumn<int>("fromViewLeft");  // pixels
    QTest::addColumn<bool>("outside");
    QTest::addColumn<QString>("text");
    // The texts are the layer's (tests/window/PointerReadoutTest).
    QTest::newRow("inside the view") << "en" << 1000 << 453 << false << "106.6 cm";
    QTest::newRow("comma locale") << "de" << 0 << 30 << false << "0,3 cm";
    QTest::newRow("outside the window") << "en" << 0 << 30 << true << "Informations";
}

void TestMainPointer::readOutUnderThePointer()
{
    QFETCH(QString, locale);
    QFETCH(int, startScroll);
    QFETCH(int, fromViewLeft);
    QFETCH(bool, outside);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    HScroll(*main)->setValue(startScroll);
    // The seam holds screen coordinates, so the point in the view has to be converted.
    seam->cursor = PtBox(*main)->mapToGlobal(QPoint(fromViewLeft, 10));
    // The pointer stays over the view, but the window's rectangle now starts one pixel to its
    // right, so only the rectangle can make it count as outside.
    if (outside)
        seam->window = QRect(seam->cursor + QPoint(1, 0), QSize(200, 200));
    main->TimerTick();
    QCOMPARE(Readout(*main)->text(), text);
}

void TestMainPointer::noReadOutWhileDragging()
{
    // The pointer is put over the view, where a tick would otherwise write a dimension; during a
    // drag the first text must stay.
    Press();
    seam->cursor = PtBox(*main)->mapToGlobal(QPoint(30, 10));
    main->TimerTick();
    QCOMPARE(Readout(*main)->text(), QStringLiteral("Informations"));

    // The right and bottom edges belong to the outside, as on Windows.
    main->ReleaseOnView();
    const QRect frame = main->frameGeometry();
    // x plus width is the first column past the frame; QRect::right() would give one less, which
    // is still inside.
    seam->cursor = QPoint(frame.x() + frame.width(), frame.y() + 50);
    main->TimerTick();
    QCOMPARE(Readout(*main)->text(), QStringLiteral("Informations"));
}

void TestMainPointer::oneDecimalRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.25") << "en" << 0.25 << "0.3";
    QTest::newRow("-0.25") << "en" << -0.25 << "-0.3";
    QTest::newRow("2.45 as read") << "en" << 2.45 << "2.5";
    // The double nearest to 0.15 lies slightly below it, so rounding the binary value would give
    // 0.1. The expected 0.2 follows the decimal figure as it is written.
    QTest::newRow("0.15 as read, although below its half in binary") << "en" << 0.15 << "0.2";
    QTest::newRow("0.35 as read, although below its half in binary") << "en" << 0.35 << "0.4";
    QTest::newRow("0.05 as read") << "en" << 0.05 << "0.1";
    // The value rounds to zero, and the minus sign must go with it: "0.0", not "-0.0".
    QTest::newRow("-0.04 shows no sign") << "en" << -0.04 << "0.0";
    QTest::newRow("no group separator") << "en" << 2147483.647 << "2147483.6";
    // With grouping, German would write 1.506,6; only the decimal sign may follow the locale.
    QTest::newRow("comma") << "de" << 1506.6 << "1506,6";
    QTest::newRow("zero") << "en" << 0.0 << "0.0";
}

void TestMainPointer::oneDecimalRoundsHalvesAwayFromZero()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(Main::OneDecimal(value), text);
}

void TestMainPointer::linkBlinks()
{
    auto* label5 = Control<QLabel>(*main, "Label5");
    // Reads the palette anew on every call, because each tick changes it.
    const auto colour = [label5] { return label5->palette().color(QPalette::WindowText); };
    QCOMPARE(colour(), ToQColor(window::kBlue));
    main->Timer1Tick();
    QCOMPARE(colour(), ToQColor(window::kRed));
    main->Timer1Tick();
    QCOMPARE(colour(), ToQColor(window::kBlue));

    // The next colour depends on the one now shown: blue turns red, and a colour that is not blue
    // turns blue. Green, which the blinking never sets, shows that it is not a mere swap of two
    // colours.
    QPalette green = label5->palette();
    green.setColor(QPalette::WindowText, Qt::green);
    label5->setPalette(green);
    main->Timer1Tick();
    QCOMPARE(colour(), ToQColor(window::kBlue));
}

QTEST_MAIN(TestMainPointer)
#include "test_main_pointer.moc"

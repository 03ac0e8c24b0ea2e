// Stepping the marker with the keyboard in the main window at its designed
// width, where the scroll value v puts v + 66 mm under the marker, with a
// private settings hive.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "qt/Fonts.h"
#include "qt/MarkerReading.h"
#include "tests/qt/test_main_fixture.h"
#include "window/VerdictLook.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

// Sends keys to the controls of a freshly shown main window and checks where the horizontal scroll
// bar ends up. Its value drives the rest: the view origin is 100 times it, and the dimension box
// shows it plus the marker offset, in centimetres. A spy on valueChanged tells a step from a key
// that did nothing, and KeyRecorder, as an event filter on the box, tells which keys got through.
// The starting value is set before the spy is attached, so the setup is not counted.
constexpr int kMarkerOffsetMm = 66;
constexpr int kScrollEnd = 15000;
constexpr double kMmPerCm = 10;

enum class Focus { Dimension, Option, ScrollBar, View };

QWidget* FocusTarget(const Main& main, Focus focus)
{
    // There is no default case, so a compiler can warn when a new enumerator has no target. The
    // return after the switch serves only values outside the enumeration.
    switch (focus) {
    case Focus::Dimension:
        return TbDim(main);
    case Focus::Option:
        return Option(main, 0);
    case Focus::ScrollBar:
        return HScroll(main);
    case Focus::View:
        return PtBox(main);
    }
    return nullptr;
}

QString MarkerText(int scroll)
{
    // Scroll 744 gives 810 mm and so "81.0"; scroll 0 gives "6.6". QString::number() writes a
    // point in any locale, so the box matches only under a default locale with a decimal point,
    // which init() sets.
    return QString::number((scroll + kMarkerOffsetMm) / kMmPerCm, 'f', 1);
}

// The keys whose presses reach one control (Shift and Ctrl among them).
class KeyRecorder final : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The same key may first be offered as a ShortcutOverride event, which is not counted as
        // reaching the control.
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // False lets the event go on, so recording does not change what the control does.
        return false;
    }
};

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::array<Key, 6> kSteppingKeys{{
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
    {"Page Up", Qt::Key_PageUp, Qt::NoModifier},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
}};

}  // namespace

class TestKeyStepping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        hive = std::make_unique<PrivateHive>();
    }
    void cleanup()
    {
        hive.reset();
        QLocale::setDefault(startLocale);
    }

    void stepsGoThroughTheScrollBar_data();
    void stepsGoThroughTheScrollBar();
    void anEndLeavesEverythingAsItWas();
    void theReadingFollowsTheStep();
    void steppingKeysDoNotReachTheBox();
    void otherKeysAndTypedCharactersReachTheBox();
    void noSteppingWhileAnotherWindowIsActive();
    void scrollBarArrowsRaiseItsValueWithRight_data();
    void scrollBarArrowsRaiseItsValueWithRight();

private:
    std::unique_ptr<PrivateHive> hive;
    // Copies the default locale when the test object is made, before init() first replaces it, so
    // cleanup() can put it back.
    const QLocale startLocale;
};

void TestKeyStepping::stepsGoThroughTheScrollBar_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("scroll");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const auto row = [](const char* name, int start, Focus focus, Qt::Key key, int modifiers,
                        int scroll) {
        QTest::newRow(name) << start << focus << int(key) << modifiers << scroll;
    };
    // 81 cm under the marker is scroll value 744.
    row("Up, a millimetre", 744, Focus::Dimension, Qt::Key_Up, none, 745);
    row("Down, a millimetre", 744, Focus::Dimension, Qt::Key_Down, none, 743);
    row("Shift+Up, a centimetre", 744, Focus::Dimension, Qt::Key_Up, shift, 754);
    row("Shift+Down, a centimetre", 744, Focus::Dimension, Qt::Key_Down, shift, 734);
    // Qt marks keypad keys with this modifier, so it has to be ignored when a stepping key is
    // recognised.
    row("Up of the keypad", 744, Focus::Dimension, Qt::Key_Up, Qt::KeypadModifier, 745);
    // In a radio group Up and Down normally move the selection; here they must scroll and leave
    // the script alone.
    row("Up on an option", 744, Focus::Option, Qt::Key_Up, none, 745);
    row("Down on an option", 744, Focus::Option, Qt::Key_Down, none, 743);
    row("Up on the view", 744, Focus::View, Qt::Key_Up, none, 745);
    // 135 puts 201 mm under the marker: 196 mm, where the good stretch described below starts,
    // plus the 5 mm margin. The target comes from the rulers, not from a fixed page length.
    row("Page Down on the scroll bar", 0, Focus::ScrollBar, Qt::Key_PageDown, none, 135);

    row("Down at 0", 0, Focus::Dimension, Qt::Key_Down, none, 0);

    // 66 to 195 mm is bad on the 52.2 cm ruler; 196 to 232 mm is good on all
    // three, and 201 to 227 mm at least the program's 5 mm inside every run.
    row("Page Down over the bad start", 0, Focus::Dimension, Qt::Key_PageDown, none, 135);
    row("Page Down at 15 m", kScrollEnd, Focus::Dimension, Qt::Key_PageDown, none, kScrollEnd);

    row("Ctrl+Up is no stepping key", 744, Focus::Dimension, Qt::Key_Up, Qt::ControlModifier, 744);
    row("Shift+Page Down is no stepping key", 744, Focus::Dimension, Qt::Key_PageDown, shift, 744);
}

void TestKeyStepping::stepsGoThroughTheScrollBar()
{
    QFETCH(int, start);
    QFETCH(Focus, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, scroll);
    auto main = ShownMain();
    HScroll(*main)->setValue(start);
    QWidget* target = FocusTarget(*main, focus);
    target->setFocus();
    QSignalSpy redraws(HScroll(*main), &QScrollBar::valueChanged);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(HScroll(*main)->value(), scroll);
    // Shift+Up goes from 744 to 754 in one change, not ten, and a key that leaves the value alone
    // emits nothing.
    QCOMPARE(redraws.count(), scroll == start ? 0 : 1);
    QCOMPARE(main->ViewOrigin(), scroll * 100.0);
    QCOMPARE(TbDim(*main)->text(), MarkerText(scroll));
    QCOMPARE(main->SelectedScript(), ruler::kNoAccents);
    QCOMPARE(QApplication::focusWidget(), target);
}

// At an end a stepping key redraws nothing, so what is typed in the box stays.
void TestKeyStepping::anEndLeavesEverythingAsItWas()
{
    auto main = ShownMain();
    TbDim(*main)->setFocus();
    TbDim(*main)->setText(QStringLiteral("12"));
    QSignalSpy redraws(HScroll(*main), &QScrollBar::valueChanged);
    // The new window stands at scroll 0, so both keys point below the range. A redraw would
    // replace the typed 12 with the position, "6.6".
    QTest::keyClick(TbDim(*main), Qt::Key_Down);
    QTest::keyClick(TbDim(*main), Qt::Key_PageUp);
    QCOMPARE(redraws.count(), 0);
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("12"));
    QCOMPARE(main->ViewOrigin(), 0.0);
}

void TestKeyStepping::theReadingFollowsTheStep()
{
    auto main = ShownMain();
    TbDim(*main)->setFocus();
    QTest::keyClick(TbDim(*main), Qt::Key_PageDown);
    const auto* reading = Control<MarkerReading>(*main, "STTPanel1");
    const std::vector<window::ReadingPiece>& pieces = reading->Pieces();
    // Three rulers have four pieces each: 0, 4 and 8 hold the lengths, and the loop checks the
    // colour and underline of the other nine.
    QCOMPARE(pieces.size(), std::size_t{12});
    QString shown;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        shown += QString::fromStdU16String(pieces[i].text);
        if (i % 4 == 0)
            continue;  // a ruler's length
        // Good on every ruler, at least the program's 5 mm inside every run.
        QCOMPARE(pieces[i].colour, window::kRed);
        QCOMPARE(pieces[i].underline, false);
    }
    QCOMPARE(shown, QStringLiteral("52.2  Thien tai \u00B7 Thi tho   42.9  Nghia \u00B7 Quy tu   "
                                   "38.8  Quan \u00B7 Phu Quy"));
    QVERIFY(reading->ToolTipText().startsWith(QStringLiteral("201 mm\n")));
    QVERIFY(reading->ToolTipText().contains(QStringLiteral("\nTot tren ca ba thuoc\n")));
}

void TestKeyStepping::steppingKeysDoNotReachTheBox()
{
    auto main = ShownMain();
    HScroll(*main)->setValue(744);
    QLineEdit* box = TbDim(*main);
    box->setFocus();
    KeyRecorder reached;
    // The filter installed last runs first, so the recorder sees a key before any filter the
    // window put on the box. A stepping key must be stopped earlier still, such as by a filter on
    // the application.
    box->installEventFilter(&reached);
    // The keys act one after another on the same window: from 744 the first four give 745, 744,
    // 754 and 744, so none of these meets an end.
    for (const Key& key : kSteppingKeys) {
        QTest::keyClick(box, key.key, key.modifiers);
        // Looks for the one key instead of an empty list, because the press of Shift itself may
        // reach the box.
        QVERIFY2(!reached.keys.contains(key.key), key.name);
        QVERIFY2(!box->hasSelectedText(), key.name);
    }
    box->removeEventFilter(&reached);
}

void TestKeyStepping::otherKeysAndTypedCharactersReachTheBox()
{
    auto main = ShownMain();
    HScroll(*main)->setValue(744);
    QLineEdit* box = TbDim(*main);
    box->setFocus();
    box->selectAll();
    KeyRecorder reached;
    box->installEventFilter(&reached);

    QTest::keyClicks(box, QStringLiteral("81,5 cm"));
    QCOMPARE(box->text(), QStringLiteral("81,5 cm"));
    // Home and Right put the cursor after the 8, so Delete takes the 1 and "81,5 cm" becomes "8,5
    // cm".
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("8,5 cm"));
    QTest::keyClick(box, Qt::Key_Up, Qt::ControlModifier);
    QVERIFY(reached.keys.contains(Qt::Key_Up));
    // Neither the typed text, which no Enter confirmed, nor Ctrl+Up may move the view.
    QCOMPARE(HScroll(*main)->value(), 744);
    box->removeEventFilter(&reached);
}

void TestKeyStepping::noSteppingWhileAnotherWindowIsActive()
{
    auto main = ShownMain();
    HScroll(*main)->setValue(744);
    QWidget other;
    auto* otherBox = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    // Activation is asynchronous; without the wait the keys could be sent while the main window is
    // still active.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherBox->setFocus();

    QTest::keyClick(otherBox, Qt::Key_Up);
    // This key goes straight to the main window's own box, so the step must be refused because
    // that window is inactive, not because of who receives the key.
    QTest::keyClick(TbDim(*main), Qt::Key_PageDown);
    QCOMPARE(HScroll(*main)->value(), 744);
}

void TestKeyStepping::scrollBarArrowsRaiseItsValueWithRight_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("scroll");
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << 11;
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << 9;
    QTest::newRow("Right of the keypad") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 11;
}

// A horizontal scroll bar with the focus raises its value with Right.
void TestKeyStepping::scrollBarArrowsRaiseItsValueWithRight()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, scroll);
    auto main = ShownMain();
    QScrollBar* bar = HScroll(*main);
    // Starting at 10 leaves room on both sides, so Right gives 11 and Left gives 9, one single
    // step each.
    bar->setValue(10);
    bar->setFocus(Qt::MouseFocusReason);  // as a click on it gives

    QTest::keyClick(bar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(bar->value(), scroll);
    QCOMPARE(main->ViewOrigin(), scroll * 100.0);
    QCOMPARE(QApplication::focusWidget(), bar);
}

QTEST_MAIN(TestKeyStepping)
#include "test_key_stepping.moc"

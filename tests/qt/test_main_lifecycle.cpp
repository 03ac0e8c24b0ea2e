// The main window's start, layout, script switch and closing, on the real
// widgets with a private settings hive.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include "config/NoxConfig.h"
#include "qt/BgrColour.h"
#include "qt/Fonts.h"
#include "qt/ScriptText.h"
#include "qt/frmAbout.h"
#include "qt/frmTip.h"
#include "tests/qt/UrlRecorder.h"
#include "tests/qt/test_main_fixture.h"
#include "tests/window/FakeSettingsStore.h"
#include "window/StoreNoticeText.h"
#include "window/StoredSettings.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

const QString kNoAccentTitle = QStringLiteral("Nox - Tra thuoc Lo Ban");
const QString kUnicodeTitle = QStringLiteral("Nox - Tra thước Lỗ Ban");
// The TCVN3 bytes of the Unicode title, each as one character.
const QString kTcvn3Title = QString::fromLatin1("Nox - Tra th\xAD\xED"
                                                "c L\xE7 Ban");
const QString kNoAccentOption = QStringLiteral("Khong dau");
const QString kUnicodeOption = QStringLiteral("Không dấu");
const QString kTcvn3Option = QString::fromLatin1("Kh\xABng d\xCAu");  // reads "Kh«ng dÊu"
// The tip window's values go under the base name of this test's executable.
const std::string kTipKey =
    "Software\\VB and VBA Program Settings\\qt_test_main_lifecycle\\Options";

// Qt lists hidden windows here too, so a dialog that is loaded but not shown is found. The
// pointers are not owned and may die once events are handled, so tests that wait for a window to
// go ask for a new list each time.
template <typename T> QList<T*> TopLevels()
{
    QList<T*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* typed = qobject_cast<T*>(widget))
            found.append(typed);
    }
    return found;
}

// The search goes through the menu bar's children at every depth and yields null for an unknown
// object name. The callers use the result unchecked, so a renamed menu item crashes the test
// instead of failing it.
QAction* MenuItem(const Main& main, const char* name)
{
    return main.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and around each
// row of its _data table. Every test opens its own window as a local variable, so the window is
// gone before cleanup drops the settings hive below it. What a test wants the window to find at
// its start must be stored before ShownMain is called.
class TestMainLifecycle : public QObject {
    Q_OBJECT

private slots:
    // The fonts must be there before the first window, since captions are measured and font
    // families compared in the tests below.
    void initTestCase() { LoadFonts(); }
    // A new hive for every row, so that a script or place saved by one row is not read as the
    // start state of the next. cleanup has emptied the pointer by then, so two hives never live
    // side by side.
    void init() { hive = std::make_unique<PrivateHive>(); }
    void cleanup()
    {
        hive.reset();
        // The default locale belongs to the whole process. It is put back here and not in the test
        // that changes it, because a failed QCOMPARE leaves the test function at once while
        // cleanup still runs.
        QLocale::setDefault(startLocale);
    }

    void firstRunShowsTheDefaults();
    void controlsStandAtTheirDesignedPlaces_data();
    void controlsStandAtTheirDesignedPlaces();
    void resizeLaysOutTheView_data();
    void resizeLaysOutTheView();
    void closingAndStartingAgainKeepsPlaceAndScript();
    void everyWayOfClosingSaves_data();
    void everyWayOfClosingSaves();
    void otherKeysReachTheFocusedControl();
    void scriptSwitchCaptionsAndView_data();
    void scriptSwitchCaptionsAndView();
    void commaLocaleWritesCommas();
    void storedValuesOutOfRange_data();
    void storedValuesOutOfRange();
    void activationLoadsTheDialogsHiddenAndHidesAbout();
    void tipWindowThatUnloadsItselfIsDropped();
    void tipSettingsFollowTheExecutablesName();
    void valuesGoToTheStoreTheWindowIsGiven();
    void linksOpenTheirAddresses();
    void storeNoticesShowInTheStatusBar();
    void aDamagedLineIsToldAndTheRestRead();

private:
    std::unique_ptr<PrivateHive> hive;
    // A default-built QLocale takes the default locale of that moment; the test object is built
    // before any test runs, so this is the locale the process started with.
    const QLocale startLocale;
};

void TestMainLifecycle::firstRunShowsTheDefaults()
{
    auto main = ShownMain();
    QCOMPARE(main->ViewOrigin(), 0.0);
    QCOMPARE(main->windowTitle(), kNoAccentTitle);
    QCOMPARE(Option(*main, 0)->text(), kNoAccentOption);
    QVERIFY(Option(*main, 0)->isChecked());
    QCOMPARE(Option(*main, 1)->text(), QStringLiteral("Font Uni"));
    QCOMPARE(Option(*main, 2)->text(), QStringLiteral("Font TCVN"));
    QCOMPARE(main->SelectedScript(), ruler::kNoAccents);
    QCOMPARE(HScroll(*main)->value(), 0);
    // The bar counts millimetres, so 15000 is 15 m. The view's origin counts hundredths of a
    // millimetre and the boxes show centimetres.
    QCOMPARE(HScroll(*main)->maximum(), 15000);
    QCOMPARE(TbDim0(*main)->text(), QStringLiteral("0.0"));
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("6.6"));
    QCOMPARE(TbDim1(*main)->text(), QStringLiteral("13.3"));
    QCOMPARE(Readout(*main)->text(), QStringLiteral("Informations"));
    // 40 ms is the idle pace; the pointer tests check that a press on the view shortens it to 1 ms
    // and that the release brings it back.
    QCOMPARE(Timer(*main)->interval(), 40);
    QVERIFY(Timer(*main)->isActive());
    QCOMPARE(QApplication::focusWidget(), TbDim(*main));

    auto* label5 = Control<QLabel>(*main, "Label5");
    QCOMPARE(label5->text(),
             QStringLiteral("Goto ") + QString::fromUtf8(config::AuthorPageAddress));
    QCOMPARE(label5->palette().color(QPalette::WindowText), ToQColor(window::kBlue));
    QCOMPARE(label5->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label5->font().bold());
    QVERIFY(label5->font().underline());
    QVERIFY(TbDim(*main)->font().bold());
    QVERIFY(TbDim0(*main)->isReadOnly());
    QVERIFY(!TbDim0(*main)->hasFrame());
    // The box takes the colour of the surrounding face. Both colours are read from its own
    // palette, so the check holds under any desktop theme.
    QCOMPARE(TbDim(*main)->palette().color(QPalette::Base),
             TbDim(*main)->palette().color(QPalette::Button));
    QCOMPARE(TbDim(*main)->accessibleName(), QStringLiteral("Dimension in cm"));
    QVERIFY(!PtBox(*main)->accessibleName().isEmpty());

    QCOMPARE(MenuItem(*main, "mnAbout")->text(), QStringLiteral("&About"));
    QCOMPARE(MenuItem(*main, "mnExit")->text(), QStringLiteral("&Exit"));
}

void TestMainLifecycle::controlsStandAtTheirDesignedPlaces_data()
{
    // Pixels at 15 twips a pixel, after the layout of the designed width of
    // 14295 twips: the view is cut to 13800 twips and the top row is centred.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The options keep their designed places at every width; for them only the corner and the
    // height are compared strictly, and the width is a minimum.
    QTest::newRow("Option1(0)") << "Option1_0" << QRect(107, 21, 78, 15);
    QTest::newRow("Option1(1)") << "Option1_1" << QRect(200, 21, 78, 15);
    QTest::newRow("Option1(2)") << "Option1_2" << QRect(293, 21, 78, 15);
    QTest::newRow("tbDim0") << "tbDim0" << QRect(7, 17, 46, 20);
    QTest::newRow("Label2") << "Label2" << QRect(56, 17, 32, 20);
    QTest::newRow("Label4 at F/2 - 1545") << "Label4" << QRect(374, 17, 53, 20);
    // F is the window's width in twips. 14295 / 2 - 700 = 6447.5 twips, and 6447.5 / 15 = 429.8,
    // which rounds to 430.
    QTest::newRow("tbDim at F/2 - 700") << "tbDim" << QRect(430, 15, 53, 22);
    QTest::newRow("Label1 at F/2 + 95") << "Label1" << QRect(483, 17, 53, 20);
    QTest::newRow("Label5 at F/2 + 1090") << "Label5" << QRect(549, 18, 200, 20);
    QTest::newRow("Label6 at F/2 + 4390") << "Label6" << QRect(769, 18, 95, 20);
    QTest::newRow("tbDim1 at F - 797") << "tbDim1" << QRect(900, 17, 46, 20);
    // Placed from tbDim1 and not from F: its width of 25 pixels ends where tbDim1 begins, 900 - 25
    // = 875.
    QTest::newRow("Label3 left of tbDim1") << "Label3" << QRect(875, 17, 25, 20);
    // 14295 - 300 = 13995 twips, cut down to the next multiple of 200 is 13800, and 13800 / 15 =
    // 920 pixels.
    QTest::newRow("ptBox 13800 wide") << "ptBox" << QRect(7, 42, 920, 409);
    QTest::newRow("HScroll as wide as ptBox") << "HScroll" << QRect(7, 462, 920, 22);
}

void TestMainLifecycle::controlsStandAtTheirDesignedPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    FakeSeam seam;
    auto main = ShownMain(seam);
    // 14295 twips / 15 = 953 pixels. All the places in the table follow from this width, so a
    // wrong one is reported first and by itself.
    QCOMPARE(main->width(), 953);
    const QWidget* control = Control<QWidget>(*main, name.toLatin1().constData());
    if (name.startsWith(QLatin1String("Option1"))) {
        // An option grows to show its caption in the stand-in face.
        QCOMPARE(control->geometry().topLeft(), pixels.topLeft());
        QCOMPARE(control->height(), pixels.height());
        QCOMPARE(control->width(), std::max(pixels.width(), control->sizeHint().width()));
        return;
    }
    QCOMPARE(control->geometry(), pixels);
}

void TestMainLifecycle::resizeLaysOutTheView_data()
{
    // Window widths in pixels at 15 twips a pixel; the view is cut to a
    // multiple of 200 twips not above F - 300, and the marker reads half of it.
    QTest::addColumn<int>("windowPixels");
    QTest::addColumn<int>("viewPixels");
    QTest::addColumn<int>("tbDimLeft");
    QTest::addColumn<int>("tbDim1Left");
    QTest::addColumn<int>("label3Left");
    QTest::addColumn<QString>("marker");
    QTest::newRow("14295 twips: 13800") << 953 << 920 << 430 << 900 << 875 << "6.6";
    // 667 pixels are 10005 twips. Less 300 that is 9705, cut down to 9600, or 640 pixels. The
    // marker's box stands at 10005 / 2 - 700 = 4302.5 twips, or 287 pixels, and tbDim1 at 10005 -
    // 797 = 9208 twips, or 614 pixels.
    QTest::newRow("10005 twips: 9600") << 667 << 640 << 287 << 614 << 589 << "4.5";
    // 11600 twips are 773 1/3 pixels: the view is 11595 twips wide.
    QTest::newRow("12000 twips: 11600") << 800 << 773 << 353 << 747 << 722 << "5.4";
}

// Each row starts from the designed width and resizes once, so the first row, which keeps 953
// pixels, also shows that the layout made at the start is the same one a resize would give.
void TestMainLifecycle::resizeLaysOutTheView()
{
    QFETCH(int, windowPixels);
    QFETCH(int, viewPixels);
    QFETCH(int, tbDimLeft);
    QFETCH(int, tbDim1Left);
    QFETCH(int, label3Left);
    QFETCH(QString, marker);
    FakeSeam seam;
    auto main = ShownMain(seam);
    main->resize(windowPixels, main->height());
    // A window system may grant the new size later, so the test waits for it; reading the controls
    // at once could find the old layout.
    QTRY_COMPARE(main->width(), windowPixels);
    QCOMPARE(PtBox(*main)->width(), viewPixels);
    QCOMPARE(HScroll(*main)->width(), viewPixels);
    QCOMPARE(TbDim(*main)->x(), tbDimLeft);
    QCOMPARE(TbDim1(*main)->x(), tbDim1Left);
    QCOMPARE(Control<QWidget>(*main, "Label3")->x(), label3Left);
    QCOMPARE(TbDim0(*main)->x(), 7);  // the left read-out stays where it was designed
    QCOMPARE(TbDim(*main)->text(), marker);

    // A typed dimension comes to lie under the marker at every width.
    TbDim(*main)->setText(QStringLiteral("81"));
    QTest::keyClick(TbDim(*main), Qt::Key_Return);
    // The box is written anew from the view after the jump, so the added decimal shows that the
    // text is no longer the typed one. If the view had been placed for another marker position, a
    // different figure would come back.
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("81.0"));
}

// The inner block destroys the first window before the second is built, so the second can know the
// place and the script only from the hive.
void TestMainLifecycle::closingAndStartingAgainKeepsPlaceAndScript()
{
    {
        auto main = ShownMain();
        HScroll(*main)->setValue(12000);
        QTest::mouseClick(Option(*main, 1), Qt::LeftButton);
        QCOMPARE(main->SelectedScript(), ruler::kUnicode);
        QVERIFY(main->close());
    }
    // 12000 mm on the scroll bar is an origin of 12000 * 100 = 1200000, which the second window
    // shows as 1200000 / 1000 = 1200.0 cm at its left end.
    QCOMPARE(PrivateHive::Stored("LastOrX"), std::optional<std::int32_t>(1200000));
    QCOMPARE(PrivateHive::Stored("Language"), std::optional<std::int32_t>(1));

    auto main = ShownMain();
    QCOMPARE(main->ViewOrigin(), 1200000.0);
    QCOMPARE(HScroll(*main)->value(), 12000);
    QCOMPARE(TbDim0(*main)->text(), QStringLiteral("1200.0"));
    QVERIFY(Option(*main, 1)->isChecked());
    QCOMPARE(main->windowTitle(), kUnicodeTitle);
    QCOMPARE(Option(*main, 0)->text(), kUnicodeOption);
}

void TestMainLifecycle::everyWayOfClosingSaves_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("menu Exit") << "exit";
    QTest::newRow("Esc in the dimension box") << "esc";
    QTest::newRow("close box") << "close";
}

// Place and script are both moved off their defaults before closing, so values left over from the
// start cannot pass for saved ones. 5000 on the bar must be stored as 500000, and the third option
// as Language 2.
void TestMainLifecycle::everyWayOfClosingSaves()
{
    QFETCH(QString, way);
    auto main = ShownMain();
    HScroll(*main)->setValue(5000);
    QTest::mouseClick(Option(*main, 2), Qt::LeftButton);
    if (way == QLatin1String("exit")) {
        MenuItem(*main, "mnExit")->trigger();
    } else if (way == QLatin1String("esc")) {
        TbDim(*main)->setFocus();
        QTest::keyClick(TbDim(*main), Qt::Key_Escape);
    } else {
        main->close();
    }
    // Closing hides the window but does not delete it: the test still owns the object and can ask
    // whether it is visible.
    QVERIFY(!main->isVisible());
    QCOMPARE(PrivateHive::Stored("LastOrX"), std::optional<std::int32_t>(500000));
    QCOMPARE(PrivateHive::Stored("Language"), std::optional<std::int32_t>(2));
    // The About window may be deleted already or still wait for it; both are accepted as long as
    // it is not on the screen. The empty list is asked first because first() needs an element.
    QVERIFY(TopLevels<frmAbout>().isEmpty() || !TopLevels<frmAbout>().first()->isVisible());
}

// Esc in the box closes the window, so this is the counterpart: digits, and a letter that belongs
// to no number, must arrive in the box unchanged and neither close the window nor save anything.
void TestMainLifecycle::otherKeysReachTheFocusedControl()
{
    auto main = ShownMain();
    TbDim(*main)->clear();
    QTest::keyClicks(TbDim(*main), QStringLiteral("81x"));
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("81x"));
    QVERIFY(main->isVisible());
    // No value at all, not a zero: the hive is new, and the place is not written before the window
    // closes.
    QCOMPARE(PrivateHive::Stored("LastOrX"), std::nullopt);
}

void TestMainLifecycle::scriptSwitchCaptionsAndView_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstOption");
    QTest::newRow("Font Uni") << 1 << kUnicodeTitle << kUnicodeOption;
    QTest::newRow("Font TCVN") << 2 << kTcvn3Title << kTcvn3Option;
}

void TestMainLifecycle::scriptSwitchCaptionsAndView()
{
    QFETCH(int, option);
    QFETCH(QString, title);
    QFETCH(QString, firstOption);
    auto main = ShownMain();
    // Taken before the switch as the picture to differ from, and used again at the end as the
    // picture to return to.
    const QImage noAccents = PtBox(*main)->grab().toImage();

    QTest::mouseClick(Option(*main, option), Qt::LeftButton);
    QCOMPARE(main->SelectedScript(), ruler::ScriptIndex(option));
    QCOMPARE(main->windowTitle(), title);
    QCOMPARE(Option(*main, 0)->text(), firstOption);
    QCOMPARE(Option(*main, 1)->text(), QStringLiteral("Font Uni"));
    QCOMPARE(Option(*main, 2)->text(), QStringLiteral("Font TCVN"));
    // The view's names change with the script at once.
    QVERIFY(PtBox(*main)->grab().toImage() != noAccents);

    QTest::mouseClick(Option(*main, 0), Qt::LeftButton);
    QCOMPARE(main->SelectedScript(), ruler::kNoAccents);
    QCOMPARE(main->windowTitle(), kNoAccentTitle);
    QCOMPARE(Option(*main, 0)->text(), kNoAccentOption);
    // The same picture pixel for pixel, so switching away and back leaves no trace of the other
    // script or its font in the view.
    QCOMPARE(PtBox(*main)->grab().toImage(), noAccents);
}

void TestMainLifecycle::commaLocaleWritesCommas()
{
    // Set before the window is built, because the captions and the boxes are already written while
    // it starts.
    QLocale::setDefault(QLocale(QLocale::German));
    auto main = ShownMain();
    QVERIFY(main->RulerCaptionTexts().r522[0].find(u"52,2") != std::u16string::npos);
    QVERIFY(main->RulerCaptionTexts().r429[1].find(u"42,9") != std::u16string::npos);
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("6,6"));
    QCOMPARE(TbDim0(*main)->text(), QStringLiteral("0,0"));
    QCOMPARE(TbDim1(*main)->text(), QStringLiteral("13,3"));
}

void TestMainLifecycle::storedValuesOutOfRange_data()
{
    QTest::addColumn<int>("lastOrX");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("origin");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("leftEnd");
    // Scripts are numbered 0 to 2. A stored number on either side of that range selects 0, while
    // 2, the last good one, is kept.
    QTest::newRow("Language 7") << 0 << 7 << 0 << 0.0 << 0 << "0.0";
    QTest::newRow("Language -1") << 0 << -1 << 0 << 0.0 << 0 << "0.0";
    QTest::newRow("Language 2") << 0 << 2 << 2 << 0.0 << 0 << "0.0";
    // The origin is kept as stored; the scroll bar shows the nearest it can.
    QTest::newRow("LastOrX INT32_MAX")
        << INT32_MAX << 0 << 0 << double(INT32_MAX) << 15000 << "2147483.6";
    // Unlike a place that is too large, a negative one is not kept: the view starts at 0.
    QTest::newRow("LastOrX INT32_MIN drawn from 0") << INT32_MIN << 0 << 0 << 0.0 << 0 << "0.0";
    // One hundredth of a millimetre past the 15 m end. If setting the scroll bar also moved the
    // view, the origin would come back as 1500000, and this row would fail.
    QTest::newRow("LastOrX 1500001") << 1500001 << 1 << 1 << 1500001.0 << 15000 << "1500.0";
    // 522.49 mm: the bar shows 522 and the left box 52.2 cm, but the origin must stay 52249 and
    // not snap to the bar's 52200.
    QTest::newRow("LastOrX 52249 not whole mm") << 52249 << 0 << 0 << 52249.0 << 522 << "52.2";
}

void TestMainLifecycle::storedValuesOutOfRange()
{
    QFETCH(int, lastOrX);
    QFETCH(int, language);
    QFETCH(int, option);
    QFETCH(double, origin);
    QFETCH(int, scroll);
    QFETCH(QString, leftEnd);
    // The hive has to hold both values before the window is built, since they are read at its
    // start.
    PrivateHive::Store("LastOrX", lastOrX);
    PrivateHive::Store("Language", language);

    auto main = ShownMain();
    QVERIFY(Option(*main, option)->isChecked());
    QCOMPARE(main->SelectedScript(), ruler::ScriptIndex(option));
    QCOMPARE(main->ViewOrigin(), origin);
    QCOMPARE(HScroll(*main)->value(), scroll);
    QCOMPARE(TbDim0(*main)->text(), leftEnd);
}

// The dialogs exist from the first activation on, one of each, but hidden. The pointer to the
// About window stays good through the middle part because coming back to the main window only
// hides it; closing the main window is what removes both.
void TestMainLifecycle::activationLoadsTheDialogsHiddenAndHidesAbout()
{
    auto main = ShownMain();
    QCOMPARE(TopLevels<frmTip>().size(), 1);
    QCOMPARE(TopLevels<frmAbout>().size(), 1);
    QVERIFY(!TopLevels<frmTip>().first()->isVisible());
    QVERIFY(!TopLevels<frmAbout>().first()->isVisible());

    // Typed but not confirmed with Return, so that the end of the test can show what becomes of an
    // entry left behind.
    TbDim(*main)->setText(QStringLiteral("81"));
    MenuItem(*main, "mnAbout")->trigger();
    frmAbout* about = TopLevels<frmAbout>().first();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QVERIFY(about->Timer1()->isActive());

    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QVERIFY(!about->isVisible());
    QVERIFY(about->Timer1()->isActive());  // the count goes on unseen
    QCOMPARE(QApplication::focusWidget(), TbDim(*main));
    // Leaving for another window confirms nothing; the redraw shows the marker.
    QCOMPARE(main->ViewOrigin(), 0.0);
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("6.6"));

    main->close();
    // The dialogs may go only when events are handled after the closing, so both checks wait for
    // it.
    QTRY_VERIFY(TopLevels<frmAbout>().isEmpty());
    QTRY_VERIFY(TopLevels<frmTip>().isEmpty());
}

void TestMainLifecycle::tipWindowThatUnloadsItselfIsDropped()
{
    // Stored before the start, because the tip window reads it while it loads. With "0" the window
    // takes itself down, and the main window must then hold no pointer to it.
    settings::WriteSetting(kHive, kTipKey, "Show Tips next Time", "S", std::string("0"));
    auto main = ShownMain();
    QTRY_VERIFY(TopLevels<frmTip>().isEmpty());
    // Only the tip window goes; the About window stays loaded, and the focus is still in the
    // dimension box.
    QCOMPARE(TopLevels<frmAbout>().size(), 1);
    QVERIFY(main->isVisible());
    QCOMPARE(QApplication::focusWidget(), TbDim(*main));
    main->close();  // nothing left to unload
    // Closing must still run to its end and save: Language is 0, the default script, and not
    // missing as in a new hive.
    QCOMPARE(PrivateHive::Stored("Language"), std::optional<std::int32_t>(0));
}

// A copy of the program under another file name keeps its tip values under
// that name, whatever name the program gives itself.
void TestMainLifecycle::tipSettingsFollowTheExecutablesName()
{
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("nox"));  // as the program names itself
    // The window lives only for this statement: it is started, closed and destroyed while the
    // other application name is in force.
    ShownMain()->close();
    // Put back before the first comparison, so that a failure below cannot leave the wrong name to
    // later tests.
    QCoreApplication::setApplicationName(ownName);
    // The empty string is handed in as the default, so an empty result means that nothing was
    // stored under the key. That is how the second comparison shows that the key with the
    // application's name was not used.
    const auto startupFlag = [](const std::string& key) {
        settings::Value stored;
        settings::ReadSetting(kHive, key, "Show Tips at Startup", "S", std::string(), stored);
        return stored;
    };
    QCOMPARE(startupFlag(kTipKey), settings::Value(std::string("1")));
    const std::string noxKey = "Software\\VB and VBA Program Settings\\nox\\Options";
    QCOMPARE(startupFlag(noxKey), settings::Value(std::string()));
}

// The window reads and writes the store it is given and no other.
void TestMainLifecycle::valuesGoToTheStoreTheWindowIsGiven()
{
    // Declared before the window, which works on this very store, and so outlives it; the values
    // are read after the window's block has ended.
    window::FakeSettingsStore store;
    store.Write(window::LastOrXName(), std::int32_t{1200000});
    store.Write(window::LanguageName(), std::int32_t{1});
    {
        auto main = ShownMain(RealSeam(), store);
        QCOMPARE(main->ViewOrigin(), 1200000.0);
        QCOMPARE(main->windowTitle(), kUnicodeTitle);
        HScroll(*main)->setValue(5000);
        QTest::mouseClick(Option(*main, 2), Qt::LeftButton);
        main->close();
    }
    QCOMPARE(store.At(window::LastOrXName())->value, settings::Value(std::int32_t{500000}));
    QCOMPARE(store.At(window::LanguageName())->value, settings::Value(std::int32_t{2}));
    // The tip window, too, gets the store from the main window and writes its start-up flag there,
    // under the executable's name.
    QCOMPARE(store.At(window::ShowTipsAtStartupName("qt_test_main_lifecycle"))->value,
             settings::Value(std::string("1")));
    // The hive is still empty, so nothing was written past the given store.
    QCOMPARE(PrivateHive::Stored("LastOrX"), std::nullopt);
    QCOMPARE(PrivateHive::Stored("Language"), std::nullopt);
}

// Every notice of the store is shown once, in the status bar, without a
// dialog, in the script chosen and in its font.
void TestMainLifecycle::storeNoticesShowInTheStatusBar()
{
    using settings::StoreNotice;
    const StoreNotice kept{StoreNotice::Kind::kLinesKept, "/home/an/.config/nox/registry/HKCU.reg"};
    const StoreNotice setAside{StoreNotice::Kind::kFileSetAside,
                               "/home/an/.config/nox/registry/HKCU.reg.corrupt-20270105T010203Z"};
    // The stored language chooses the script at the start, and the expected text and font are
    // built for the same script, so every pass checks a whole start in one script.
    for (const ruler::ScriptIndex script : {ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3}) {
        window::FakeSettingsStore store;
        store.Write(window::LanguageName(), std::int32_t{script});
        // Two notices at once show that they are joined in the store's order with one space
        // between, and that the second does not replace the first.
        store.notices = {kept, setAside};
        auto main = ShownMain(RealSeam(), store);
        QCOMPARE(main->statusBar()->currentMessage(),
                 ShownText(window::StoreNoticeText(kept, script), script) + u' '
                     + ShownText(window::StoreNoticeText(setAside, script), script));
        QCOMPARE(main->statusBar()->font().family(), ScriptFont(script, 9).family());
        // The window takes the notices out of the store as it shows them; any left there could be
        // shown a second time.
        QVERIFY(store.notices.empty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
}

// A hive with one line the store cannot read: the other values are read, and
// the user is told where the line was kept.
void TestMainLifecycle::aDamagedLineIsToldAndTheRestRead()
{
    const QString folder =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/nox/registry");
    // The hive is new and nothing has been saved, so the folder may not exist yet, and opening the
    // file would fail without it.
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/HKCU.reg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 000124f8 is hexadecimal for 75000, the origin expected below. zz holds no hexadecimal digit,
    // which makes the Language line the damaged one; it comes last, after the good value.
    file.write("Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox]\n"
               "\"LastOrX\"=dword:000124f8\n"
               "\"Language\"=dword:zz\n");
    // Closing writes the buffered text to disk; the window must not start on a file that is still
    // empty.
    file.close();
    auto main = ShownMain();
    QCOMPARE(main->ViewOrigin(), 75000.0);
    const QString message = main->statusBar()->currentMessage();
    // Only the quoted file name is looked for, without its folder, so the wording of the notice
    // may change freely.
    QVERIFY2(message.contains(QStringLiteral("\"HKCU.reg\"")), qPrintable(message));
}

void TestMainLifecycle::linksOpenTheirAddresses()
{
    UrlRecorder recorder(QStringLiteral("https"));
    auto main = ShownMain();
    QTest::mouseClick(Control<QLabel>(*main, "Label5"), Qt::LeftButton);
    QTest::mouseClick(Control<QLabel>(*main, "Label6"), Qt::LeftButton);
    const QList<QUrl> expected{QUrl(QString::fromUtf8(config::AuthorPageAddress)),
                               QUrl(QString::fromUtf8(config::FontPageAddress))};
    // Comparing the whole list checks the order as well, and that each click opened exactly one
    // address.
    QCOMPARE(recorder.opened, expected);
}

// Makes the QApplication and runs the slots. The .moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainLifecycle)
#include "test_main_lifecycle.moc"

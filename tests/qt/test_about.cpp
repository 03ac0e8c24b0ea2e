// The About dialog: its load texts, the countdown and the ways it unloads.
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "config/NoxConfig.h"
#include "qt/Fonts.h"
#include "qt/PlatformSeam.h"
#include "qt/ScriptLabel.h"
#include "qt/frmAbout.h"
#include "ruler/ScriptCodec.h"
#include "tests/qt/UrlRecorder.h"

using nox::qt::frmAbout;

namespace {

// The tick that opens the page. The text at tick n shows 11 - n seconds: 10 at the first tick and
// 1 at the tenth, so 0 is never shown.
constexpr int kTicksToOpen = 10;
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

// The dialog holds its Vietnamese texts in TCVN3 codes, so expected texts are converted before
// they are compared.
QString Tcvn3(const QString& unicode)
{
    return QString::fromStdU16String(nox::ruler::ToTcvn3(unicode.toStdU16String()));
}

QString Address() { return QString::fromUtf8(nox::config::AuthorPageAddress); }

// The announcement before the first tick: it stops after "trong vòng", with no number and no
// trailing space, and so differs from each countdown text.
QString LoadAnnouncement()
{
    return Tcvn3(QStringLiteral("Bạn sẽ được chuyển đến ") + Address()
                 + QStringLiteral(" trong vòng"));
}

QString CountdownText(int secondsLeft)
{
    return Tcvn3(QStringLiteral("Bạn sẽ được chuyển đến ") + Address()
                 + QStringLiteral(" trong vòng ") + QString::number(secondsLeft)
                 + QStringLiteral(" giây."));
}

// A missing label ends the run through qFatal, so callers may use the result without a null check.
nox::qt::ScriptLabel* Label(const frmAbout& about, const char* name)
{
    auto* label = about.findChild<nox::qt::ScriptLabel*>(QString::fromLatin1(name));
    if (label == nullptr)
        qFatal("the About dialog has no label %s", name);
    return label;
}

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Lets the deferred deletion of an unloaded dialog happen.
void DeliverDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Most tests drive the countdown by calling CountdownStep through Loaded::Steps, which needs no
// waiting and makes the tick count exact. The two tests about the timer itself wait in real time.
class AboutTest : public QObject {
    Q_OBJECT

private:
    // A dialog as the main window makes it, with a spy on its unload.
    struct Loaded {
        // Members are initialised in the order they are declared: the seam is passed to the
        // dialog, and the dialog to the spy. Reordering the declarations would use one of them
        // before it exists.
        explicit Loaded(const QString& caption = QStringLiteral("Nox - Tra thuoc Lo Ban"))
            : dialog(new frmAbout(caption, QIcon(), seam)),
              unloads(dialog.data(), &frmAbout::Unloaded)
        {}
        // The dialog may already have deleted itself after unloading. The QPointer is then null
        // and the delete does nothing; otherwise this frees the dialog.
        ~Loaded() { delete dialog.data(); }
        void Steps(int count)
        {
            for (int i = 0; i < count; ++i)
                dialog->CountdownStep();
        }
        QString Announcement() const { return Label(*dialog, "lblDisclaimer")->ScriptText(); }
        QColor AnnouncementColour() const { return TextColour(Label(*dialog, "lblDisclaimer")); }

        const nox::qt::PlatformSeam seam;  // the real one: URLs go to a UrlRecorder
        // A QPointer, so that a test can see the dialog's own deletion: it turns null when the
        // object is destroyed.
        QPointer<frmAbout> dialog;
        QSignalSpy unloads;
    };

    // Made anew for each test, so addresses opened in one test are not counted in the next.
    std::unique_ptr<UrlRecorder> browser;

private slots:
    // Loaded once before all tests, since several of them compare the labels' font families.
    void initTestCase() { nox::qt::LoadFonts(); }
    void init()
    {
        // loadTexts changes the default locale for the whole process; setting it back here keeps
        // the tests independent of their order.
        QLocale::setDefault(QLocale::c());
        // Takes over the scheme of the author's page, so an address the dialog opens lands in the
        // recorder and starts no browser.
        browser = std::make_unique<UrlRecorder>(QUrl(Address()).scheme());
    }
    // Destroying the recorder also unregisters its URL handler.
    void cleanup() { browser.reset(); }

    void loadTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("full stop") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << QStringLiteral("52.2cmm, 42.9cm và 38.8cm");
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << QStringLiteral("52,2cmm, 42,9cm và 38,8cm");
    }
    void loadTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, numbers);
        QLocale::setDefault(locale);
        const QString caption = QStringLiteral("Nox - Tra thuoc Lo Ban");
        // Built after the default locale is set, because the decimal marks in the description are
        // already fixed in the load texts.
        Loaded about(caption);

        QCOMPARE(about.dialog->windowTitle(), QStringLiteral("About ") + caption);
        QCOMPARE(Label(*about.dialog, "lblVersion")->ScriptText(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(Label(*about.dialog, "lblTitle")->ScriptText(),
                 caption + QStringLiteral("\r\nTac gia: KS. ")
                     + QString::fromUtf8(nox::config::AuthorName));
        const QString description = Label(*about.dialog, "lblDescription")->ScriptText();
        QCOMPARE(
            description,
            Tcvn3(QStringLiteral("Email Tac gia: ") + QString::fromUtf8(nox::config::AuthorEmail)
                  + QStringLiteral("\r\nPhần mềm tra thước Lỗ Ban giúp tra nhanh các kích thước cơ "
                                   "bản từ 0-15m. áp dụng cho 3 loại thước phổ biến là ")
                  + numbers));
        // Held in TCVN3: one unit per byte, and it reads back as the Vietnamese text.
        for (const QChar c : description)
            QVERIFY(c.unicode() <= 0xFF);
        QVERIFY(QString::fromStdU16String(nox::ruler::FromTcvn3(description.toStdU16String()))
                    .contains(QStringLiteral("thước Lỗ Ban giúp tra nhanh")));
        QCOMPARE(about.Announcement(), LoadAnnouncement());
        QCOMPARE(about.AnnouncementColour(), kRed);
        QCOMPARE(TextColour(Label(*about.dialog, "lblTitle")), QColor(Qt::black));
        QCOMPARE(TextColour(Label(*about.dialog, "lblDescription")), QColor(Qt::black));
        // Loading alone does not start the count; ShowAndCount does.
        QVERIFY(!about.dialog->Timer1()->isActive());
        QCOMPARE(about.dialog->Timer1()->interval(), 1000);
    }

    // Shown in the TCVN3 font through its drawing codes, which Qt draws as
    // letters (it would hide U+00AD, the TCVN3 "ư", as a soft hyphen).
    void vietnameseLabelsUseTheTcvn3Font()
    {
        Loaded about;
        // One tick replaces the load announcement, so the countdown text is what gets checked for
        // its font and codes.
        about.Steps(1);
        for (const char* name : {"lblDescription", "lblDisclaimer"}) {
            const nox::qt::ScriptLabel* label = Label(*about.dialog, name);
            QCOMPARE(label->font().family(), nox::qt::Tcvn3FontFamily());
            // Both texts contain "ư", in "thước" and "được", so each one really exercises the code
            // that Qt would hide.
            QVERIFY(label->ScriptText().contains(QChar(0xAD)));
            // The label keeps two forms: ScriptText gives the TCVN3 codes, while text() holds the
            // drawing codes made from them.
            QCOMPARE(label->text(), nox::qt::Tcvn3DrawingText(label->ScriptText()));
        }
    }

    // The caption arrives in the main window's script of the moment and is
    // shown in the font that reads that script; it stays as loaded.
    void captionKeepsTheScriptOfItsLoad_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("titleFont");
        const QString unicode = QStringLiteral("Nox - Tra thước Lỗ Ban");
        QTest::newRow("no accents")
            << QStringLiteral("Nox - Tra thuoc Lo Ban") << nox::qt::SansFontFamily();
        QTest::newRow("unicode") << unicode << nox::qt::SansFontFamily();
        QTest::newRow("tcvn3") << Tcvn3(unicode) << nox::qt::Tcvn3FontFamily();
    }
    void captionKeepsTheScriptOfItsLoad()
    {
        QFETCH(QString, caption);
        QFETCH(QString, titleFont);
        Loaded about(caption);
        // Showing, counting, hiding and showing again must leave both the window title and the
        // title label as they were at load.
        about.dialog->ShowAndCount();
        about.Steps(2);
        about.dialog->hide();
        about.dialog->ShowAndCount();
        QCOMPARE(about.dialog->windowTitle(), QStringLiteral("About ") + caption);
        QVERIFY(Label(*about.dialog, "lblTitle")
                    ->ScriptText()
                    .startsWith(caption + QStringLiteral("\r\n")));
        QCOMPARE(Label(*about.dialog, "lblTitle")->font().family(), titleFont);
    }

    void countdownSequence()
    {
        Loaded about;
        about.dialog->ShowAndCount();
        QVERIFY(about.dialog->isVisible());
        QVERIFY(about.dialog->Timer1()->isActive());
        for (int tick = 1; tick <= kTicksToOpen; ++tick) {
            // Checked before each tick, the tenth included, so an opening even one tick early
            // fails.
            QVERIFY(browser->opened.isEmpty());
            about.Steps(1);
            QCOMPARE(about.Announcement(), CountdownText(kTicksToOpen + 1 - tick));
            // The colour alternates from the red of loading: odd ticks turn it blue and even ticks
            // red, so the tenth ends on red.
            QCOMPARE(about.AnnouncementColour(), tick % 2 == 1 ? kBlue : kRed);
        }
        QCOMPARE(browser->opened, QList<QUrl>{QUrl(Address())});
        QCOMPARE(about.unloads.count(), 1);
        QVERIFY(!about.dialog->isVisible());
        QVERIFY(!about.dialog->Timer1()->isActive());
        // Unloading hides the dialog at once but defers its deletion. That is why the lines above
        // can still read it after the tenth tick, and why the pointer turns null only once the
        // deferred deletes are delivered.
        DeliverDeletes();
        QVERIFY(about.dialog.isNull());
    }

    void timerDrivesTheCount()
    {
        Loaded about;
        QSignalSpy ticks(about.dialog->Timer1(), &QTimer::timeout);
        about.dialog->ShowAndCount();
        // The interval is one second; waiting up to three leaves room for a slow machine.
        QVERIFY(ticks.wait(3000));
        QCOMPARE(about.Announcement(), CountdownText(10));
    }

    // Showing again while counting keeps the rhythm of the running timer.
    void showingAgainDoesNotRestartTheTimer()
    {
        constexpr int kWaitMs = 300;
        // After 300 ms of a 1000 ms interval about 700 ms remain, while a restarted timer would
        // have nearly 1000. The limit of 900 lies between the two.
        constexpr int kRestartedRemainingMs = 900;
        Loaded about;
        QSignalSpy ticks(about.dialog->Timer1(), &QTimer::timeout);
        about.dialog->ShowAndCount();
        QTest::qWait(kWaitMs);
        about.dialog->ShowAndCount();
        // Once a tick has come, the time remaining belongs to a later interval and says nothing
        // about a restart.
        if (!ticks.isEmpty())
            QSKIP("the machine was too slow to see the timer's phase");
        QVERIFY(about.dialog->Timer1()->remainingTime() < kRestartedRemainingMs);
    }

    void unloadWays_data()
    {
        // The numbers select the cases of the switch in unloadWays; the close box takes its
        // default branch.
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close box") << 3;
    }
    // OK after 3 s, then opening again: the new load counts from 10.
    void unloadWays()
    {
        QFETCH(int, way);
        {
            Loaded about;
            about.dialog->ShowAndCount();
            about.Steps(3);
            switch (way) {
            case 0:
                QTest::mouseClick(about.dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(about.dialog.data(), Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(about.dialog.data(), Qt::Key_Escape);
                break;
            default:
                about.dialog->close();
                break;
            }
            QCOMPARE(about.unloads.count(), 1);
            QVERIFY(!about.dialog->isVisible());
            QVERIFY(!about.dialog->Timer1()->isActive());
            // Still a live object here, because the deferred deletion has not been delivered yet.
            about.dialog->close();  // a second close announces nothing more
            QCOMPARE(about.unloads.count(), 1);
            DeliverDeletes();
            QVERIFY(about.dialog.isNull());
        }
        // Three ticks of ten were counted, so unloading must have stopped the count before the
        // page opened.
        QVERIFY(browser->opened.isEmpty());

        Loaded again;
        again.dialog->ShowAndCount();
        again.Steps(1);
        // A count carried over from the first dialog would be at its fourth tick, showing 7 in
        // red; a fresh one shows 10 in blue.
        QCOMPARE(again.Announcement(), CountdownText(10));
        QCOMPARE(again.AnnouncementColour(), kBlue);
    }

    // The main window hides the dialog when it becomes active; the count goes
    // on and the page opens unseen.
    void hiddenDialogKeepsCounting()
    {
        Loaded about;
        about.dialog->ShowAndCount();
        about.Steps(3);
        about.dialog->hide();
        QVERIFY(about.dialog->Timer1()->isActive());
        // Three ticks and six make nine, one short of opening; the single step below is the tenth.
        about.Steps(6);
        QVERIFY(browser->opened.isEmpty());
        about.Steps(1);
        QCOMPARE(browser->opened, QList<QUrl>{QUrl(Address())});
        QCOMPARE(about.unloads.count(), 1);
        QVERIFY(!about.dialog->isVisible());
        DeliverDeletes();
        QVERIFY(about.dialog.isNull());
    }

    void reopenedDialogContinuesTheCount()
    {
        Loaded about;
        about.dialog->ShowAndCount();
        about.Steps(3);
        about.dialog->hide();
        // Ticks count while the dialog is hidden: 3 before, 2 hidden and 1 after showing again
        // make six, so the text shows 11 - 6 = 5. Had showing it again reset the count, it would
        // show 10.
        about.Steps(2);
        about.dialog->ShowAndCount();
        QVERIFY(about.dialog->isVisible());
        QVERIFY(about.dialog->Timer1()->isActive());
        about.Steps(1);
        QCOMPARE(about.Announcement(), CountdownText(5));
        QCOMPARE(about.AnnouncementColour(), kRed);  // the sixth tick
    }

    void failedOpeningStillUnloads()
    {
        // The cleanup after the test resets the pointer again, which does nothing when it is
        // already empty.
        browser.reset();  // no handler: there may be no browser at all
        Loaded about;
        about.dialog->ShowAndCount();
        about.Steps(kTicksToOpen);
        // The unload is announced even though no recorder took the address, so it does not depend
        // on the page having been received.
        QCOMPARE(about.unloads.count(), 1);
        about.Steps(1);  // a tick that was already queued does nothing
        QCOMPARE(about.unloads.count(), 1);
    }

    void controlsAtTheirPlaces()
    {
        Loaded about;
        // The expected places are in pixels and hold at 96 DPI; at another scale the test is
        // skipped, not failed.
        if (about.dialog->logicalDpiX() != 96 || about.dialog->logicalDpiY() != 96)
            QSKIP("the places are checked at 96 DPI");
        QCOMPARE(about.dialog->size(), QSize(382, 210));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(about.dialog->minimumSize(), about.dialog->maximumSize());
        QCOMPARE(Label(*about.dialog, "lblTitle")->geometry(), QRect(70, 16, 259, 32));
        QCOMPARE(Label(*about.dialog, "lblVersion")->geometry(), QRect(70, 52, 259, 15));
        QCOMPARE(Label(*about.dialog, "lblDescription")->geometry(), QRect(70, 75, 259, 78));
        QCOMPARE(Label(*about.dialog, "lblDisclaimer")->geometry(), QRect(17, 175, 258, 27));
        QCOMPARE(about.dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->geometry(),
                 QRect(283, 175, 84, 23));
        QCOMPARE(about.dialog->findChild<QLabel*>(QStringLiteral("picIcon"))->pos(),
                 QPoint(16, 16));
        const Qt::WindowFlags flags = about.dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        // The window type is a value spread over several bits that other types share, so it is
        // masked out and compared whole; testing for a single flag could match another type.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        // Not modal, so the main window can become active while the count runs, the case
        // hiddenDialogKeepsCounting covers.
        QVERIFY(!about.dialog->isModal());
    }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AboutTest)
#include "test_about.moc"

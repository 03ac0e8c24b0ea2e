// The tip window's load: its settings, the tip file and the text it ends with.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "qt/Fonts.h"
#include "qt/frmTip.h"
#include "ruler/ScriptCodec.h"
#include "settings/Registry.h"
#include "window/RegistryStore.h"
#include "window/TipFileReader.h"

using nox::qt::frmTip;

namespace {

const std::string kAppName = "noxtest";
// Ends in the same name as kAppName, which the form is given. The two must change together, or the
// tests look in a key the form doesn't use.
const std::string kOptionsKey = "Software\\VB and VBA Program Settings\\noxtest\\Options";
// If the three tips are equally likely, 60 independent loads miss one of them with a chance of
// about 3 * (2/3)^60, below one in a billion.
constexpr int kRandomLoads = 60;
constexpr auto kMaxTipCharacters = static_cast<qsizetype>(nox::window::kMaxTipCharacters);

const QString kNotFound = QStringLiteral(
    "That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named TIPOFDAY.TXT using "
    "NotePad with 1 tip per line. Then place it in the same directory as the application. ");

// Any nonzero result from ReadSetting becomes nullopt, so a test can tell a value that can't be
// read from one that holds text.
std::optional<std::string> Stored(const char* name)
{
    nox::settings::Value out;
    if (nox::settings::ReadSetting("HKCU", kOptionsKey, name, "S", std::string(), out) != 0)
        return std::nullopt;
    return std::get<std::string>(out);
}

// Tests run outside an event loop, so a pending deleteLater would wait. Sending this event type
// with a null receiver carries out the pending deletes of all objects at once.
void DeliverDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

enum class TipFile { None, Bytes, Directory };

}  // namespace

// QtTest keeps data columns as QVariant, so both types must be declared before addColumn and
// QFETCH use them, and at global scope.
Q_DECLARE_METATYPE(TipFile)
Q_DECLARE_METATYPE(std::optional<std::string>)

class TipTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> configHome;
    std::unique_ptr<QTemporaryDir> programFolder;
    nox::window::RegistryStore store;

    QString TipPath() const { return programFolder->filePath(QStringLiteral("TIPOFDAY.TXT")); }

    // Opening with WriteOnly replaces any earlier content. A failed check marks the test as failed
    // but returns only from this helper.
    void WriteTipFile(const QByteArray& bytes) const
    {
        QFile file(TipPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The caller owns the form. QPointer turns null once the form is destroyed, and it converts to
    // a plain pointer for callers that hand it to unique_ptr.
    QPointer<frmTip> NewTip()
    {
        return new frmTip(QIcon(), programFolder->path(), kAppName, store);
    }

private slots:
    void initTestCase() { nox::qt::LoadFonts(); }
    // Runs before each data row as well as each plain test. Rows count on starting without stored
    // values: those where the form goes away expect no startup value, though earlier rows store
    // "1".
    void init()
    {
        configHome = std::make_unique<QTemporaryDir>();
        programFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(configHome->isValid() && programFolder->isValid());
        qputenv("XDG_CONFIG_HOME", configHome->path().toLocal8Bit());
    }
    // Pending deletes go first, so that no form outlives the folder it was given.
    void cleanup()
    {
        DeliverDeletes();
        programFolder.reset();
        configHome.reset();
    }

    void load_data()
    {
        QTest::addColumn<std::optional<std::string>>("nextTime");
        QTest::addColumn<TipFile>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QStringList>("tips");

        const QByteArray three("first tip\r\nsecond tip\r\nthird tip\r\n");
        const QStringList threeTips{"first tip", "second tip", "third tip"};
        const auto none = std::optional<std::string>();
        QTest::newRow("no tip file")
            << none << TipFile::None << QByteArray() << true << QStringList();
        QTest::newRow("empty file")
            << none << TipFile::Bytes << QByteArray() << true << QStringList();
        QTest::newRow("three lines") << none << TipFile::Bytes << three << true << threeTips;
        QTest::newRow("empty lines kept") << none << TipFile::Bytes << QByteArray("a\r\n\r\nb")
                                          << true << QStringList{"a", "", "b"};
        // The explicit length 7 keeps the zero byte, where a plain C string would end after "bin".
        // Bytes 0xFF and 0x80 become U+00FF and U+20AC, as in Windows-1252. A lone CR ends a line,
        // and the long line gives one shortened tip, with "end" still the next one.
        QTest::newRow("binary, lone CR, long line")
            << none << TipFile::Bytes
            << (QByteArray("bin\0\x01\xff\x80", 7) + "\rlone CR\r" + QByteArray(5000, 'x')
                + "\r\nend")
            << true
            << QStringList{QStringLiteral("bin") + QChar(0) + QChar(1) + QChar(0xFF)
                               + QChar(0x20AC),
                           "lone CR", QString(kMaxTipCharacters, QLatin1Char('x')), "end"};
        QTest::newRow("a directory named TIPOFDAY.TXT")
            << none << TipFile::Directory << QByteArray() << true << QStringList();
        QTest::newRow("next time 0")
            << std::optional<std::string>("0") << TipFile::Bytes << three << false << QStringList();
        QTest::newRow("next time 0 with spaces")
            << std::optional<std::string>(" 0 ") << TipFile::Bytes << three << false
            << QStringList();
        QTest::newRow("next time rounds to 0") << std::optional<std::string>("0.4")
                                               << TipFile::Bytes << three << false << QStringList();
        // Only a value that rounds to 0 closes the form: 0.4 does, while 0.6 becomes 1 and stays.
        for (const char* other : {"1", "7", "-3", "0.6", "2147483647"})
            QTest::addRow("next time %s", other) << std::optional<std::string>(other)
                                                 << TipFile::Bytes << three << true << threeTips;
        // Text that isn't a usable number counts as if nothing were stored; "0abc" is not read as
        // 0.
        for (const char* text : {"", "abc", "0abc", "1e99", "nan"})
            QTest::addRow("next time not a number '%s'", text)
                << std::optional<std::string>(text) << TipFile::Bytes << three << true << threeTips;
    }
    void load()
    {
        QFETCH(std::optional<std::string>, nextTime);
        QFETCH(TipFile, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, stays);
        QFETCH(QStringList, tips);
        if (nextTime)
            QCOMPARE(nox::settings::WriteSetting("HKCU", kOptionsKey, "Show Tips next Time", "S",
                                                 *nextTime),
                     0);
        if (file == TipFile::Bytes)
            WriteTipFile(bytes);
        if (file == TipFile::Directory)
            QVERIFY(QDir(programFolder->path()).mkdir(QStringLiteral("TIPOFDAY.TXT")));

        // Load may schedule the form's own deletion, so a guarded pointer is needed to see whether
        // it has gone.
        QPointer<frmTip> tip = NewTip();
        const QString initialText = tip->TipText();
        QVERIFY(!initialText.isEmpty());
        QCOMPARE(tip->Load(), stays);
        QVERIFY(!tip->isVisible());
        // The form is still alive when Load returns false and goes only when the deferred delete
        // is delivered. Returning here keeps the later checks off a null pointer.
        if (!stays) {
            QCOMPARE(Stored("Show Tips at Startup"), std::nullopt);
            DeliverDeletes();
            QVERIFY(tip.isNull());
            return;
        }
        QCOMPARE(Stored("Show Tips at Startup"), std::optional<std::string>("1"));
        QCOMPARE(tip->TipList(), tips);
        // A missing file and a directory of that name both give the not-found text. An empty file
        // counts as found and leaves the initial text.
        if (file != TipFile::Bytes) {
            QCOMPARE(tip->TipText(), kNotFound);
        } else if (tips.isEmpty()) {
            QCOMPARE(tip->CurrentTip(), 1);
            QCOMPARE(tip->TipText(), initialText);
        } else {
            // The choice is random, so only its range is fixed. CurrentTip counts from 1: tip 3 is
            // tips[2].
            QVERIFY(tip->CurrentTip() >= 1 && tip->CurrentTip() <= tips.size());
            QCOMPARE(tip->TipText(), tips[tip->CurrentTip() - 1]);
        }
        delete tip.data();
    }

    void everyTipCanBeChosen()
    {
        WriteTipFile("first\r\nsecond\r\nthird");
        QSet<QString> shown;
        for (int i = 0; i < kRandomLoads; ++i) {
            std::unique_ptr<frmTip> tip(NewTip());
            QVERIFY(tip->Load());
            shown.insert(tip->TipText());
        }
        // Comparing whole sets also catches a text that isn't one of the tips.
        QCOMPARE(shown, (QSet<QString>{"first", "second", "third"}));
    }

    void checkBoxStoresItsState()
    {
        std::unique_ptr<frmTip> tip(NewTip());
        QVERIFY(tip->Load());
        auto* check = tip->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
        QVERIFY(check != nullptr && check->isChecked());
        check->setChecked(false);
        QCOMPARE(Stored("Show Tips at Startup"), std::optional<std::string>("0"));
        QCOMPARE(Stored("Show Tips next Time"),
                 std::nullopt);  // the key read at load is never written
        // setChecked signals only a change of state, so the box has to be cleared first for this
        // call to store "1".
        check->setChecked(true);
        QCOMPARE(Stored("Show Tips at Startup"), std::optional<std::string>("1"));
    }

    void loadTipsWithoutAPath()
    {
        std::unique_ptr<frmTip> tip(NewTip());
        const QString initialText = tip->TipText();
        // LoadTips reports failure by its result alone and leaves the text as it was; the
        // not-found message appears only through Load.
        QVERIFY(!tip->LoadTips(QString()));
        QVERIFY(!tip->LoadTips(programFolder->filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(tip->TipText(), initialText);
        tip->DisplayCurrentTip();  // no tips: nothing changes
        QCOMPARE(tip->TipText(), initialText);
    }

    void createdForm()
    {
        std::unique_ptr<frmTip> tip(NewTip());
        // The label holds text converted to TCVN3, while the window title below stays in Unicode.
        QCOMPARE(tip->TipText(),
                 QString::fromStdU16String(nox::ruler::ToTcvn3(
                     u"Cung Quý nhân là cung tốt; năm cung nhỏ của nó là Quyền lộc, Trung tín, "
                     u"Tác quan, Phát đạt, Thông minh.")));
        QCOMPARE(tip->windowTitle(), QStringLiteral("Thông tin"));
        // The hint combines the minimize and maximize bits, so this passes only if both are off.
        QVERIFY(!(tip->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }
};

// Supplies main and the application object that widgets need. The moc include follows because a
// Q_OBJECT class defined in a .cpp needs its generated code in the same unit.
QTEST_MAIN(TipTest)
#include "test_tip.moc"

// The panel of the reading under the marker: what it paints, the locale it
// hands to the reading, and when it asks for its tooltip.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <array>
#include <vector>

#include "fonts/Fonts.h"
#include "qt/MarkerReading.h"
#include "window/MarkerReading.h"

using namespace nox;

namespace {

constexpr double kMmPerCm = 10;
// The panel at the designed window width; one red name paints far more
// pixels than this.
constexpr int kPanelWidthPixels = 800;
constexpr int kPanelHeightPixels = 22;
constexpr int kRedPixelsOfAName = 20;

int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    }
    return count;
}

window::Readouts DrawnAt(double markerMm)
{
    window::Readouts draw;
    draw.shown = true;
    draw.dim = markerMm / kMmPerCm;
    return draw;
}

const std::array<ruler::ScriptIndex, 3> kScripts{ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3};
const std::array<const char*, 3> kScriptNames{"no accents", "Unicode", "TCVN3"};

}  // namespace

class TestMarkerReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void cleanup() { QLocale::setDefault(startLocale); }

    void showsTheReadingInTheLocale_data();
    void showsTheReadingInTheLocale();
    void paintsTheVerdictColours_data();
    void paintsTheVerdictColours();
    void aDrawWithoutReadoutsKeepsThePanel();
    void toolTipWhenAskedFor();

private:
    const QLocale startLocale;
};

// The panel shows the layer's reading and tooltip for the draw's marker, with
// the decimal mark and plus sign of the locale at the time.
void TestMarkerReading::showsTheReadingInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("plus");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.')
                             << QStringLiteral("+");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QChar(u',')
                            << QStringLiteral("+");
    // A left-to-right mark before the plus.
    QTest::newRow("Arabic, Algeria")
        << QLocale(QLocale::Arabic, QLocale::Algeria) << QChar(u',') << QStringLiteral("\u200E+");
}

void TestMarkerReading::showsTheReadingInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QChar, mark);
    QFETCH(QString, plus);
    QLocale::setDefault(locale);
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kUnicode);
    QVERIFY(reading.Pieces() == window::ReadingPieces(810, ruler::kUnicode, mark.unicode()));
    QCOMPARE(reading.ToolTipText(), QString::fromStdU16String(window::ReadingToolTip(
                                        810, mark.unicode(), plus.toStdU16String())));
    QCOMPARE(reading.MarkerMm().value_or(-1), 810.0);
}

// What is painted follows the verdict colours: 81 cm is good on all three
// rulers, 66 mm bad on all three.
void TestMarkerReading::paintsTheVerdictColours_data()
{
    QTest::addColumn<int>("script");
    for (std::size_t s = 0; s < kScripts.size(); ++s)
        QTest::newRow(kScriptNames[s]) << int(kScripts[s]);
}

void TestMarkerReading::paintsTheVerdictColours()
{
    QFETCH(int, script);
    MarkerReading reading;
    reading.resize(kPanelWidthPixels, kPanelHeightPixels);
    reading.Show(DrawnAt(810), static_cast<ruler::ScriptIndex>(script));
    QVERIFY(RedPixels(reading.grab().toImage()) > kRedPixelsOfAName);
    reading.Show(DrawnAt(66), static_cast<ruler::ScriptIndex>(script));
    QCOMPARE(RedPixels(reading.grab().toImage()), 0);
}

void TestMarkerReading::aDrawWithoutReadoutsKeepsThePanel()
{
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kUnicode);
    const std::vector<window::ReadingPiece> pieces = reading.Pieces();
    const QString tip = reading.ToolTipText();
    reading.Show(window::Readouts{}, ruler::kNoAccents);
    QVERIFY(reading.Pieces() == pieces);
    QCOMPARE(reading.ToolTipText(), tip);
    QCOMPARE(reading.MarkerMm().value_or(-1), 810.0);
}

// The tooltip is worked out when it is asked for, not at every draw.
void TestMarkerReading::toolTipWhenAskedFor()
{
    MarkerReading reading;
    QVERIFY(reading.ToolTipText().isEmpty());
    reading.Show(DrawnAt(810), ruler::kUnicode);
    QVERIFY(reading.toolTip().isEmpty());
    QHelpEvent asked(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&reading, &asked);
    QCOMPARE(reading.toolTip(), reading.ToolTipText());
    QVERIFY(!reading.toolTip().isEmpty());
}

QTEST_MAIN(TestMarkerReading)
#include "test_marker_reading.moc"

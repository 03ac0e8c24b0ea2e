// The panel of the reading under the marker: what it paints, the locale it
// hands to the reading, and when it asks for its tooltip.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "qt/Fonts.h"
#include "qt/MarkerReading.h"
#include "window/MarkerReading.h"

using namespace nox;
using namespace nox::qt;

namespace {

constexpr double kMmPerCm = 10;
// The panel at the designed window width; one red name paints far more
// pixels than this.
constexpr int kPanelWidthPixels = 800;
constexpr int kPanelHeightPixels = 22;
constexpr int kRedPixelsOfAName = 20;
// An underline runs under a palace's and a sub-division's names; no stroke of
// a letter is this long.
constexpr int kUnderlinePixels = 40;

bool IsRed(const QColor& c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }

// The near look's dark orange, C0 60 00, or a blend of it with the panel.
bool IsDarkOrange(const QColor& c)
{
    return c.red() > 150 && c.green() > 70 && c.green() < 150 && c.blue() < 100
           && c.red() - c.green() > 60;
}

int Pixels(const QImage& image, bool (*colour)(const QColor&))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += colour(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// The longest row of pixels of the colour side by side.
int LongestRun(const QImage& image, bool (*colour)(const QColor&))
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = colour(image.pixelColor(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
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
    QTest::addColumn<int>("script");
    QTest::newRow("English, Unicode")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.') << int(ruler::kUnicode);
    QTest::newRow("German, no accents")
        << QLocale(QLocale::German, QLocale::Germany) << QChar(u',') << int(ruler::kNoAccents);
    QTest::newRow("Vietnamese, TCVN3")
        << QLocale(QLocale::Vietnamese, QLocale::Vietnam) << QChar(u',') << int(ruler::kTcvn3);
}

void TestMarkerReading::showsTheReadingInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QChar, mark);
    QFETCH(int, script);
    const auto scriptIndex = static_cast<ruler::ScriptIndex>(script);
    QLocale::setDefault(locale);
    MarkerReading reading;
    reading.SetMargin(12.5);
    reading.Show(DrawnAt(810), scriptIndex);
    QVERIFY(reading.Pieces() == window::ReadingPieces(810, 12.5, scriptIndex, mark.unicode()));
    QCOMPARE(reading.ToolTipText(), QString::fromStdU16String(window::ReadingToolTip(
                                        810, 12.5, scriptIndex, mark.unicode())));
    QCOMPARE(reading.MarkerMm().value_or(-1), 810.0);
    // A new margin checks the reading shown again.
    reading.SetMargin(0);
    QVERIFY(reading.Pieces() == window::ReadingPieces(810, 0, scriptIndex, mark.unicode()));
    QVERIFY(reading.Pieces() != window::ReadingPieces(810, 12.5, scriptIndex, mark.unicode()));
}

// What is painted follows the verdict looks: 81 cm is good on 52.2 and 42.9
// (red) and near an edge on 38.8 (underlined dark orange), 66 mm bad on all
// three (black).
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
    const QImage mixed = reading.grab().toImage();
    QVERIFY(Pixels(mixed, IsRed) > kRedPixelsOfAName);
    QVERIFY(LongestRun(mixed, IsRed) < kUnderlinePixels);
    QVERIFY(LongestRun(mixed, IsDarkOrange) >= kUnderlinePixels);
    reading.Show(DrawnAt(66), static_cast<ruler::ScriptIndex>(script));
    const QImage bad = reading.grab().toImage();
    QCOMPARE(Pixels(bad, IsRed), 0);
    QCOMPARE(Pixels(bad, IsDarkOrange), 0);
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

// The reading under the marker and its tooltip: the coloured pieces the
// panel draws, and what it paints.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <array>
#include <vector>

#include "fonts/Fonts.h"
#include "ruler/FixedScript.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "qt/MarkerReading.h"

using namespace nox;

namespace {

constexpr double kMmPerCm = 10;
constexpr int kRunsPerRuler = 4;  // length, palace, separator, sub-division
const QString kSeparator = QStringLiteral(" \u00B7 ");
// The panel at the designed window width; one red name paints far more
// pixels than this.
constexpr int kPanelWidthPixels = 800;
constexpr int kPanelHeightPixels = 22;
constexpr int kRedPixelsOfAName = 20;

// One ruler's part of the reading: "52.2  palace · sub-division".
struct RulerPart {
    QString length;
    MarkerReading::Run palace, separator, subdivision;
};

std::vector<RulerPart> Parts(const MarkerReading& reading)
{
    const std::vector<MarkerReading::Run>& runs = reading.Runs();
    if (runs.size() != 3 * kRunsPerRuler)
        qFatal("the reading has %d pieces", int(runs.size()));
    std::vector<RulerPart> parts;
    for (std::size_t r = 0; r < 3; ++r) {
        const auto* run = &runs[r * kRunsPerRuler];
        parts.push_back({run[0].text.trimmed(), run[1], run[2], run[3]});
    }
    return parts;
}

QString Text(const MarkerReading& reading)
{
    QString text;
    for (const MarkerReading::Run& run : reading.Runs())
        text += run.text;
    return text;
}

// The Unicode reading of a name shown in a script.
QString Unicode(const QString& shown, ruler::ScriptIndex script)
{
    return script == ruler::kTcvn3 ? QString::fromStdU16String(ruler::FromTcvn3(shown.toStdU16String()))
                                   : shown;
}

// What a script makes of a Unicode name, read back as Unicode (TCVN3 has no
// capital Á, so "Án thành" comes back as "án thành").
QString InScript(const QString& unicode, ruler::ScriptIndex script)
{
    return Unicode(QString::fromStdU16String(ruler::InScript(unicode.toStdU16String(), script)), script);
}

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

Readouts DrawnAt(double markerMm)
{
    Readouts draw;
    draw.shown = true;
    draw.dim = markerMm / kMmPerCm;
    return draw;
}

struct Expected {
    const char16_t* palace;
    const char16_t* subdivision;
    bool good;
};
using ThreeRulers = std::array<Expected, 3>;

const std::array<ruler::ScriptIndex, 3> kScripts{ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3};
const std::array<const char*, 3> kScriptNames{"no accents", "Unicode", "TCVN3"};

}  // namespace

Q_DECLARE_METATYPE(ThreeRulers)

class TestMarkerReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void cleanup() { QLocale::setDefault(startLocale); }

    void readingAtBoundaries_data();
    void readingAtBoundaries();
    void palaceAndSubdivisionAgreeAcrossEveryBoundary();
    void wholeReading();
    void lengthsAndSeparatorsStayInTheSansFont();
    void paintsTheVerdictColours_data();
    void paintsTheVerdictColours();
    void aDrawWithoutReadoutsKeepsThePanel();
    void toolTip_data();
    void toolTip();
    void toolTipWhenAskedFor();
    void decimalCommaLocale();

private:
    const QLocale startLocale;
};

void TestMarkerReading::readingAtBoundaries_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<double>("markerMm");
    QTest::addColumn<ThreeRulers>("expected");

    struct Case {
        const char* name;
        double markerMm;
        ThreeRulers expected;
    };
    const std::array<Case, 16> cases{{
        {"0 mm", 0,
         {{{u"Quý nhân", u"Quyền lộc", true}, {u"Tài", u"Tài Đức", true}, {u"Đinh", u"Phúc Tinh", true}}}},
        {"81 cm", 810,
         {{{u"Nhân lộc", u"Tiến bửu", true}, {u"Bàn", u"Tài Chí", true}, {u"Đinh", u"Đăng Khoa", true}}}},
        {"a hair short of palace 1 of 52.2", 65.246,
         {{{u"Quý nhân", u"Thông minh", true}, {u"Bệnh", u"ThoáI Tài", false}, {u"Hại", u"Từ Tuyệt", false}}}},
        {"palace 1 of 52.2 within its tolerance", 65.247,
         {{{u"Hiểm họa", u"Án thành", false}, {u"Bệnh", u"ThoáI Tài", false}, {u"Hại", u"Từ Tuyệt", false}}}},
        {"a hair short of sub-division 1 of 52.2", 13.046,
         {{{u"Quý nhân", u"Quyền lộc", true}, {u"Tài", u"Tài Đức", true}, {u"Đinh", u"Cấp Đệ", true}}}},
        {"sub-division 1 of 52.2 within its tolerance", 13.047,
         {{{u"Quý nhân", u"Trung tín", true}, {u"Tài", u"Tài Đức", true}, {u"Đinh", u"Cấp Đệ", true}}}},
        {"a hair short of palace 1 of 42.9", 53.62497,
         {{{u"Quý nhân", u"Thông minh", true}, {u"Tài", u"Nghênh Phúc", true}, {u"Hại", u"Lâm Bệnh", false}}}},
        {"palace 1 of 42.9 within its tolerance", 53.62499,
         {{{u"Quý nhân", u"Thông minh", true}, {u"Bệnh", u"ThoáI Tài", false}, {u"Hại", u"Lâm Bệnh", false}}}},
        {"a hair short of sub-division 1 of 42.9", 13.40622,
         {{{u"Quý nhân", u"Trung tín", true}, {u"Tài", u"Tài Đức", true}, {u"Đinh", u"Cấp Đệ", true}}}},
        {"sub-division 1 of 42.9 within its tolerance", 13.40624,
         {{{u"Quý nhân", u"Trung tín", true}, {u"Tài", u"Bào Khố", true}, {u"Đinh", u"Cấp Đệ", true}}}},
        {"a hair short of palace 1 of 38.8", 38.798,
         {{{u"Quý nhân", u"Tác quan", true}, {u"Tài", u"Lục Hợp", true}, {u"Đinh", u"Đăng Khoa", true}}}},
        {"palace 1 of 38.8 within its tolerance", 38.799,
         {{{u"Quý nhân", u"Tác quan", true}, {u"Tài", u"Lục Hợp", true}, {u"Hại", u"Khẩu Thiệt", false}}}},
        {"a hair short of sub-division 1 of 38.8", 9.698,
         {{{u"Quý nhân", u"Quyền lộc", true}, {u"Tài", u"Tài Đức", true}, {u"Đinh", u"Phúc Tinh", true}}}},
        {"sub-division 1 of 38.8 within its tolerance", 9.699,
         {{{u"Quý nhân", u"Quyền lộc", true}, {u"Tài", u"Tài Đức", true}, {u"Đinh", u"Cấp Đệ", true}}}},
        {"15 m", 15000,
         {{{u"Cô độc", u"Dâm dục", false}, {u"Bàn", u"Tiến bảo", true}, {u"Từ", u"ThoáI Đinh", false}}}},
        {"the far end of the view at 15 m", 15066,
         {{{u"Thiên tặc", u"Quang tài", false}, {u"Tài", u"Nghênh Phúc", true}, {u"Thất", u"Lap Chấp", false}}}},
    }};
    for (std::size_t s = 0; s < kScripts.size(); ++s) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.name, kScriptNames[s])
                << int(kScripts[s]) << c.markerMm << c.expected;
        }
    }
}

void TestMarkerReading::readingAtBoundaries()
{
    QFETCH(int, script);
    QFETCH(double, markerMm);
    QFETCH(ThreeRulers, expected);
    const auto scriptIndex = static_cast<ruler::ScriptIndex>(script);

    MarkerReading reading;
    reading.Show(DrawnAt(markerMm), scriptIndex);
    const std::vector<RulerPart> parts = Parts(reading);

    const std::array<QString, 3> lengths{QStringLiteral("52.2"), QStringLiteral("42.9"),
                                         QStringLiteral("38.8")};
    const bool tcvn3 = scriptIndex == ruler::kTcvn3;
    for (std::size_t r = 0; r < parts.size(); ++r) {
        const RulerPart& part = parts[r];
        QCOMPARE(part.length, lengths[r]);
        QCOMPARE(Unicode(part.palace.text, scriptIndex),
                 InScript(QString::fromUtf16(expected[r].palace), scriptIndex));
        QCOMPARE(Unicode(part.subdivision.text, scriptIndex),
                 InScript(QString::fromUtf16(expected[r].subdivision), scriptIndex));
        const Bgr colour = expected[r].good ? kRed : kBlack;
        QCOMPARE(part.palace.colour, colour);
        QCOMPARE(part.separator.colour, colour);
        QCOMPARE(part.subdivision.colour, colour);
        QCOMPARE(part.palace.tcvn3Font, tcvn3);
        QCOMPARE(part.subdivision.tcvn3Font, tcvn3);
    }
    QCOMPARE(reading.MarkerMm().value_or(-1), markerMm);
}

// Just short of, at and just past every sub-division start of two cycles, in
// every script: palace and sub-division follow the one rule of the look-up
// (a position less than half a unit of the quotient's last kept decimal short
// of a start belongs to it), so the two never disagree, and the palace is the
// one the view draws there.
void TestMarkerReading::palaceAndSubdivisionAgreeAcrossEveryBoundary()
{
    ruler::FixedScript query(ruler::kNoAccents);
    constexpr std::array<double, 7> kOffsetsMm{-0.004, -0.002, -0.001, 0, 0.001, 0.002, 0.004};
    constexpr int kCycles = 2;

    MarkerReading reading;
    for (const ruler::ScriptIndex script : kScripts) {
        query.Select(script);
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            const ruler::RulerKind& kind = ruler::kRulerKinds[r];
            const int perPalace = kind.subdivisions;
            const double subWidth = kind.PalaceWidth() / perPalace;
            const double toleranceMm = kind.PalaceWidth() / kind.quotientFactor / 2;
            for (int b = 1; b <= kCycles * kind.palaces * perPalace; ++b) {
                for (const double offset : kOffsetsMm) {
                    const double position = b * subWidth + offset;
                    const int sub = offset >= -toleranceMm ? b : b - 1;  // counted from 0 mm
                    const int palace = sub / perPalace % kind.palaces;
                    const std::vector<std::u16string>& fields =
                        ruler::PalaceFields(kind.length, script, palace);
                    const QString drawn = QString::fromStdU16String(
                        ruler::PalaceRecordAt(query, kind.length, position));

                    reading.Show(DrawnAt(position), script);
                    const RulerPart part = Parts(reading)[r];
                    const QByteArray where = QStringLiteral("ruler %1 at %2 mm in script %3")
                                                 .arg(kind.length)
                                                 .arg(position, 0, 'f', 5)
                                                 .arg(script)
                                                 .toLatin1();
                    QVERIFY2(part.palace.text == QString::fromStdU16String(fields[1]), where);
                    QVERIFY2(part.subdivision.text
                                 == QString::fromStdU16String(fields[std::size_t(2 + sub % perPalace)]),
                             where);
                    QVERIFY2(drawn.section(u';', 1, 1) == part.palace.text, where);
                }
            }
        }
    }
}

void TestMarkerReading::wholeReading()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kUnicode);
    QCOMPARE(Text(reading),
             QStringLiteral("52.2  Nhân lộc \u00B7 Tiến bửu   42.9  Bàn \u00B7 Tài Chí   38.8  Đinh \u00B7 Đăng Khoa"));
}

// In TCVN3 only the names are in the TCVN3 font: lengths, blanks and the dot
// between the names would read as other letters there. Lengths are black.
void TestMarkerReading::lengthsAndSeparatorsStayInTheSansFont()
{
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kTcvn3);
    for (const RulerPart& part : Parts(reading)) {
        QCOMPARE(part.separator.text, kSeparator);
        QVERIFY(!part.separator.tcvn3Font);
        QVERIFY(part.palace.tcvn3Font);
        QVERIFY(part.subdivision.tcvn3Font);
    }
    for (std::size_t r = 0; r < 3; ++r) {
        const MarkerReading::Run& length = reading.Runs()[r * kRunsPerRuler];
        QVERIFY(!length.tcvn3Font);
        QCOMPARE(length.colour, kBlack);
    }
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
    const QString text = Text(reading);
    const QString tip = reading.ToolTipText();
    reading.Show(Readouts{}, ruler::kNoAccents);
    QCOMPARE(Text(reading), text);
    QCOMPARE(reading.ToolTipText(), tip);
    QCOMPARE(reading.MarkerMm().value_or(-1), 810.0);
}

void TestMarkerReading::toolTip_data()
{
    QTest::addColumn<double>("markerMm");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("0 mm, nothing below")
        << 0.0
        << QStringList{"Nearest good sizes to 0.0 cm",
                       "52.2 cm ruler: below none, above 0.1 cm (+0.1 cm)",
                       "42.9 cm ruler: below none, above 0.1 cm (+0.1 cm)",
                       "38.8 cm ruler: below none, above 0.1 cm (+0.1 cm)",
                       "0.0 cm is good on all three rulers."};
    QTest::newRow("65 mm, the last whole millimetre of a good palace of 52.2")
        << 65.0
        << QStringList{"Nearest good sizes to 6.5 cm",
                       "52.2 cm ruler: below 6.4 cm (-0.1 cm), above 19.6 cm (+13.1 cm)",
                       "42.9 cm ruler: below 5.3 cm (-1.2 cm), above 16.1 cm (+9.6 cm)",
                       "38.8 cm ruler: below 3.8 cm (-2.7 cm), above 7.8 cm (+1.3 cm)"};
    QTest::newRow("66 mm, bad on all three")
        << 66.0
        << QStringList{"Nearest good sizes to 6.6 cm",
                       "52.2 cm ruler: below 6.5 cm (-0.1 cm), above 19.6 cm (+13.0 cm)",
                       "42.9 cm ruler: below 5.3 cm (-1.3 cm), above 16.1 cm (+9.5 cm)",
                       "38.8 cm ruler: below 3.8 cm (-2.8 cm), above 7.8 cm (+1.2 cm)"};
    QTest::newRow("81 cm, good on all three")
        << 810.0
        << QStringList{"Nearest good sizes to 81.0 cm",
                       "52.2 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (+0.1 cm)",
                       "42.9 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (+0.1 cm)",
                       "38.8 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (+0.1 cm)",
                       "81.0 cm is good on all three rulers."};
    // A stored origin that is no whole millimetre puts the marker between two.
    QTest::newRow("195.4 mm, between two millimetres")
        << 195.4
        << QStringList{"Nearest good sizes to 19.5 cm",
                       "52.2 cm ruler: below 6.5 cm (-13.0 cm), above 19.6 cm (+0.1 cm)",
                       "42.9 cm ruler: below 19.5 cm (0.0 cm), above 19.6 cm (+0.1 cm)",
                       "38.8 cm ruler: below 19.5 cm (0.0 cm), above 19.6 cm (+0.1 cm)"};
    QTest::newRow("1506.6 cm, the marker at the far end")
        << 15066.0
        << QStringList{"Nearest good sizes to 1506.6 cm",
                       "52.2 cm ruler: below 1494.2 cm (-12.4 cm), above 1507.3 cm (+0.7 cm)",
                       "42.9 cm ruler: below 1506.5 cm (-0.1 cm), above 1506.7 cm (+0.1 cm)",
                       "38.8 cm ruler: below 1505.4 cm (-1.2 cm), above 1509.4 cm (+2.8 cm)"};
}

void TestMarkerReading::toolTip()
{
    QFETCH(double, markerMm);
    QFETCH(QStringList, lines);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MarkerReading reading;
    reading.Show(DrawnAt(markerMm), ruler::kUnicode);
    QCOMPARE(reading.ToolTipText().split(u'\n'), lines);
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

void TestMarkerReading::decimalCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kUnicode);
    const std::vector<RulerPart> parts = Parts(reading);
    QCOMPARE(parts[0].length, QStringLiteral("52,2"));
    QCOMPARE(parts[1].length, QStringLiteral("42,9"));
    QCOMPARE(parts[2].length, QStringLiteral("38,8"));
    QCOMPARE(reading.ToolTipText().split(u'\n').mid(0, 2),
             (QStringList{"Nearest good sizes to 81,0 cm",
                          "52,2 cm ruler: below 80,9 cm (-0,1 cm), above 81,1 cm (+0,1 cm)"}));
}

QTEST_MAIN(TestMarkerReading)
#include "test_marker_reading.moc"

// The ruler drawing, recorded call by call at the designed view width.
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <limits>

#include "RecordingSurface.h"
#include "ruler/FixedScript.h"
#include "ruler/ScriptCodec.h"
#include "qt/RulerDrawing.h"
#include "qt/VerdictColour.h"

using nox::Bgr;
using ruler::FixedScript;
using nox::test::RecordingSurface;

namespace {

// Lengths are in twips, and the scale these tests expect is 100 twips to the millimetre, 1000 to
// the centimetre. The right boundary stands 300 twips inside the view, at 13500, so 13300 twips or
// 133 mm are visible between the boundaries.
constexpr double kViewWidth = 13800;  // the width at the designed window size
constexpr double kViewHeight = 6135;
constexpr double kLeftX = 200;
// Strips are 2000 twips apart. Below its top each has the scale down to 350, a line at 600, the
// palace names down to 1000 and the subdivisions down to 1400.
constexpr std::array<double, 3> kStripTops{500, 2500, 4500};
// A palace is an equal part of its ruler: 52200 / 8 = 6525, 42900 / 8 = 5362.5 and 38800 / 10 =
// 3880 twips. The order is that of kStripTops, so one strip index serves both.
constexpr std::array<double, 3> kPalaceTwips{6525, 5362.5, 3880};  // palace width x 100
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Coordinates are whole or half twips; the 38.8 cm ruler's products carry
// floating error far below this.
constexpr double kTwipsTolerance = 1e-6;

bool SameTwips(double a, double b) { return std::fabs(a - b) < kTwipsTolerance; }

// One row per ruler and one column per script, each text different, so a caption taken from the
// wrong ruler or script shows up in the comparison.
nox::RulerCaptions Captions()
{
    return {{"52.2 plain", "52.2 unicode", "52.2 tcvn3"},
            {"42.9 plain", "42.9 unicode", "42.9 tcvn3"},
            {"38.8 plain", "38.8 unicode", "38.8 tcvn3"}};
}

// One surface with the state and read-outs of its last draw. The state lives on between calls of
// Draw, so a test can change it beforehand or draw twice on the same surface.
struct Drawing {
    explicit Drawing(double width = kViewWidth) : surface(width, kViewHeight) {}
    RecordingSurface surface;
    nox::ViewState state;
    nox::Readouts readouts;
};

// Puts the origin into the state that DrawRuler receives, so a test can read back afterwards
// whether the drawing kept or replaced it.
void Draw(Drawing& d, double origin, ruler::ScriptIndex script = ruler::kNoAccents)
{
    d.state.viewOrigin = origin;
    d.readouts = nox::DrawRuler(d.state, d.surface, FixedScript(script), Captions());
}

// The height alone tells the kinds of text apart: captions stand 300 above a strip's top, numbers
// 350 below it, palace names 700 and subdivision names 1100. No two strips share such a height.
// The result keeps the order of drawing, which the callers index by.
std::vector<RecordingSurface::TextCall> TextsAt(const RecordingSurface& s, double y)
{
    std::vector<RecordingSurface::TextCall> found;
    for (const auto& t : s.texts) {
        if (SameTwips(t.y, y)) {
            found.push_back(t);
        }
    }
    return found;
}

// A recorded x is the text's left edge. The recording surface counts every character as equally
// wide, so the centre follows from the length alone and needs no font.
double CentreOf(const RecordingSurface::TextCall& t)
{
    return t.x + RecordingSurface::kCharWidthTwips * t.text.size() / 2;
}

// The x values must be equal to the bit, since a vertical line is drawn with one x for both ends;
// only the heights get the tolerance.
bool IsVertical(const RecordingSurface::LineCall& l, double y1, double y2)
{
    return l.x1 == l.x2 && SameTwips(l.y1, y1) && SameTwips(l.y2, y2);
}

// The expected names go through the same codec as the program, so these rows check which name is
// drawn, not the encoding itself. fromUtf16 copies the characters, so the result may outlive
// `encoded`.
QString Tcvn3(std::u16string_view unicode)
{
    const std::u16string encoded = ruler::ToTcvn3(unicode);
    return QString::fromUtf16(encoded.data(), static_cast<qsizetype>(encoded.size()));
}

}  // namespace

// QtTest pairs each slot with the one of the same name plus _data and runs it once per row, so
// both must be renamed together. A failed QCOMPARE or QVERIFY returns from the slot at once; the
// size checks below rely on that to protect the indexing after them.
class TestRulerDrawing : public QObject {
    Q_OBJECT

private slots:
    void origin_data();
    void origin();
    void scaleTicks_data();
    void scaleTicks();
    void frameAndBoundaryLines_data();
    void frameAndBoundaryLines();
    void captions_data();
    void captions();
    void palaces_data();
    void palaces();
    void subdivisions_data();
    void subdivisions();
    void verdictColour_data();
    void verdictColour();
    void penAndTextColourRestored_data();
    void penAndTextColourRestored();
    void narrowView_data();
    void narrowView();
    void absurdOrigin_data();
    void absurdOrigin();
    void noScale();
};

// The read-outs are centimetres at the left boundary, the marker and the right boundary. For
// 52,200 these are 52.2, 52.2 + 6.6 = 58.8 and 52.2 + 13.3 = 65.5. The first whole centimetre is
// then 53, 800 twips past the boundary, so its number is centred at 200 + 800 = 1000.
void TestRulerDrawing::origin_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("storedOrigin");
    QTest::addColumn<double>("dim0");
    QTest::addColumn<double>("dim");
    QTest::addColumn<double>("dim1");
    QTest::addColumn<QStringList>("numbers");  // first and last, or none
    QTest::addColumn<int>("numberCount");
    QTest::addColumn<double>("firstNumberX");

    QTest::newRow("0") << 0.0 << 0.0 << 0.0 << 6.6 << 13.3 << QStringList{"0", "13"} << 14 << 200.0;
    QTest::newRow("52,200") << 52200.0 << 52200.0 << 52.2 << 58.8 << 65.5
                            << QStringList{"53", "65"} << 13 << 1000.0;
    QTest::newRow("100,000") << 100000.0 << 100000.0 << 100.0 << 106.6 << 113.3
                             << QStringList{"100", "113"} << 14 << 200.0;
    QTest::newRow("1,500,000") << 1500000.0 << 1500000.0 << 1500.0 << 1506.6 << 1513.3
                               << QStringList{"1500", "1513"} << 14 << 200.0;
    // Negative and non-finite origins are replaced by 0 in the state too, so all these rows expect
    // the same drawing as the first.
    QTest::newRow("-1 is set to 0") << -1.0 << 0.0 << 0.0 << 6.6 << 13.3
                                    << QStringList{"0", "13"} << 14 << 200.0;
    QTest::newRow("NaN is set to 0") << kNaN << 0.0 << 0.0 << 6.6 << 13.3
                                     << QStringList{"0", "13"} << 14 << 200.0;
    QTest::newRow("-inf is set to 0") << -kInfinity << 0.0 << 0.0 << 6.6 << 13.3
                                      << QStringList{"0", "13"} << 14 << 200.0;
    QTest::newRow("+inf is set to 0") << kInfinity << 0.0 << 0.0 << 6.6 << 13.3
                                      << QStringList{"0", "13"} << 14 << 200.0;
    QTest::newRow("-2147483648 is set to 0") << -2147483648.0 << 0.0 << 0.0 << 6.6 << 13.3
                                             << QStringList{"0", "13"} << 14 << 200.0;
    // Ten times these positions is beyond 32 bits.
    QTest::newRow("2,147,483,600") << 2147483600.0 << 2147483600.0 << 2147483.6 << 2147490.2
                                   << 2147496.9 << QStringList{"2147484", "2147496"} << 13
                                   << 600.0;
    // Ticks step by whole millimetres from the origin. This one is 47 twips past a millimetre, so
    // no tick meets a whole centimetre and no number is drawn, yet the read-outs are still shown.
    QTest::newRow("2,147,483,647, no whole millimetre")
        << 2147483647.0 << 2147483647.0 << 2147483.647 << 2147490.247 << 2147496.947
        << QStringList{} << 0 << 0.0;
}

void TestRulerDrawing::origin()
{
    QFETCH(double, origin);
    QFETCH(double, storedOrigin);
    QFETCH(double, dim0);
    QFETCH(double, dim);
    QFETCH(double, dim1);
    QFETCH(QStringList, numbers);
    QFETCH(int, numberCount);
    QFETCH(double, firstNumberX);

    Drawing d;
    Draw(d, origin);
    QCOMPARE(d.state.viewOrigin, storedOrigin);
    QVERIFY(d.readouts.shown);
    QCOMPARE(d.readouts.dim0, dim0);
    QCOMPARE(d.readouts.dim, dim);
    QCOMPARE(d.readouts.dim1, dim1);
    QCOMPARE(d.surface.clears, std::vector<int>{0});

    // The six strip sides and three middle lines come first, so index 9 is the marker. It stands
    // at half the width less 100: 13800 / 2 - 100 = 6800. at() throws if fewer lines were
    // recorded.
    const auto& marker = d.surface.lines.at(9);
    QVERIFY(IsVertical(marker, 0, kViewHeight));
    QCOMPARE(marker.x1, 6800.0);
    QCOMPARE(marker.colour, nox::kRed);

    for (const double top : kStripTops) {
        const auto drawn = TextsAt(d.surface, top + 350);
        QCOMPARE(static_cast<int>(drawn.size()), numberCount);
        // With no numbers expected, front() and back() below would be called on empty lists.
        if (numberCount == 0) {
            continue;
        }
        QCOMPARE(drawn.front().text, numbers.front());
        QCOMPARE(drawn.back().text, numbers.back());
        QCOMPARE(CentreOf(drawn.front()), firstNumberX);
        for (std::size_t n = 0; n < drawn.size(); ++n) {
            // One number every centimetre, each centred on a red tick.
            const double tickX = firstNumberX + 1000.0 * static_cast<double>(n);
            QCOMPARE(CentreOf(drawn[n]), tickX);
            QCOMPARE(drawn[n].text.toLongLong(), drawn.front().text.toLongLong() +
                                                     static_cast<long long>(n));
            // Looks for the full-height red tick of a whole centimetre at exactly the number's
            // centre; a shorter or blue tick there would not do.
            const bool ticked = std::any_of(d.surface.lines.begin(), d.surface.lines.end(),
                                            [&](const RecordingSurface::LineCall& l) {
                                                return IsVertical(l, top, top + 350) &&
                                                       l.x1 == tickX && l.colour == nox::kRed;
                                            });
            QVERIFY2(ticked, qPrintable(drawn[n].text));
        }
    }
}

void TestRulerDrawing::scaleTicks_data()
{
    QTest::addColumn<double>("origin");
    QTest::newRow("0") << 0.0;
    QTest::newRow("52,200") << 52200.0;
    QTest::newRow("100,000") << 100000.0;
    QTest::newRow("2,147,483,600") << 2147483600.0;
}

void TestRulerDrawing::scaleTicks()
{
    QFETCH(double, origin);
    Drawing d;
    Draw(d, origin);
    // The origin in whole millimetres, so that tick n stands for millimetre originMm + n. All
    // origins in the table are multiples of 100 twips, so the division loses nothing.
    const auto originMm = static_cast<std::int64_t>(origin / 100);

    for (const double top : kStripTops) {
        std::vector<RecordingSurface::LineCall> ticks;
        for (const auto& l : d.surface.lines) {
            // The strip's side lines start at the same height but run 1400 twips down, so the
            // upper limit of 350 keeps them out of the count.
            if (l.x1 == l.x2 && l.y1 == top && l.y2 > top && l.y2 <= top + 350) {
                ticks.push_back(l);
            }
        }
        // 200 to 13500: the last tick, at 133 mm from the left boundary, is included.
        QCOMPARE(static_cast<int>(ticks.size()), 134);
        for (std::size_t n = 0; n < ticks.size(); ++n) {
            const std::int64_t mm = originMm + static_cast<std::int64_t>(n);
            // Length and colour follow the absolute millimetre, not the tick's place in the view.
            // From 52,200 the first tick is 522 mm, short and blue; the fourth is 525, 250 long;
            // the ninth is 530, 350 long and red.
            const double length = mm % 10 == 0 ? 350 : mm % 5 == 0 ? 250 : 150;
            const Bgr colour = mm % 10 == 0 ? nox::kRed : nox::kBlue;
            QCOMPARE(ticks[n].x1, kLeftX + 100.0 * static_cast<double>(n));
            QCOMPARE(ticks[n].y2 - top, length);
            QCOMPARE(ticks[n].colour, colour);
            QCOMPARE(ticks[n].penWidth, 1);
        }
    }
}

// A second width shows that marker and right boundary follow the view: 9600 / 2 - 100 = 4700 for
// the marker and 9600 - 300 = 9300 for the boundary.
void TestRulerDrawing::frameAndBoundaryLines_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("markerX");
    QTest::newRow("13800") << 13800.0 << 6800.0;
    QTest::newRow("9600") << 9600.0 << 4700.0;
}

void TestRulerDrawing::frameAndBoundaryLines()
{
    QFETCH(double, width);
    QFETCH(double, markerX);
    const double right = width - 300;
    struct Expected {
        double x1, y1, x2, y2;
        Bgr colour;
        int penWidth;
    };
    // Listed in drawing order, which matters because later lines cover earlier ones: the red
    // boundary at kLeftX, two pixels wide, goes over the thin black strip sides at the same x. The
    // list has 6 + 3 + 3 + 9 = 21 lines.
    std::vector<Expected> expected;
    for (const double top : kStripTops) {
        expected.push_back({kLeftX, top, kLeftX, top + 1400, nox::kBlack, 1});
        expected.push_back({right, top, right, top + 1400, nox::kBlue, 1});
    }
    for (const double top : kStripTops) {
        expected.push_back({kLeftX, top + 600, right, top + 600, nox::kBlack, 1});
    }
    for (const double x : {markerX, kLeftX, right}) {
        expected.push_back({x, 0, x, kViewHeight, nox::kRed, 2});
    }
    for (const double top : kStripTops) {
        for (const double offset : {0, 1000, 1400}) {
            expected.push_back({kLeftX, top + offset, right, top + offset, nox::kBlue, 2});
        }
    }

    Drawing d(width);
    Draw(d, 0);
    QCOMPARE(d.surface.clears, std::vector<int>{0});  // before anything is drawn
    // Must hold before the loop indexes the recorded lines. It is strictly greater because the
    // ticks and palace lines follow the frame.
    QVERIFY(d.surface.lines.size() > expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const auto& got = d.surface.lines[n];
        const auto& want = expected[n];
        // Compared exactly, without the tolerance, since all frame coordinates are whole twips.
        QVERIFY2(got.x1 == want.x1 && got.y1 == want.y1 && got.x2 == want.x2 &&
                     got.y2 == want.y2 && got.colour == want.colour &&
                     got.penWidth == want.penWidth,
                 qPrintable(QStringLiteral("line %1").arg(n)));
    }
    // Captions and scale come after these lines.
    QVERIFY(d.surface.texts.front().order > d.surface.lines[expected.size() - 1].order);
}

void TestRulerDrawing::captions_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no accents") << 0 << QStringList{"52.2 plain", "42.9 plain", "38.8 plain"};
    QTest::newRow("unicode") << 1 << QStringList{"52.2 unicode", "42.9 unicode", "38.8 unicode"};
    QTest::newRow("tcvn3") << 2 << QStringList{"52.2 tcvn3", "42.9 tcvn3", "38.8 tcvn3"};
}

void TestRulerDrawing::captions()
{
    QFETCH(int, script);
    QFETCH(QStringList, expected);
    // An arbitrary colour set before the draw. Captions must come out in it, which shows that the
    // drawing uses the surface's text colour for them instead of one of its own.
    constexpr Bgr kFoundColour = 0x336699;
    Drawing d;
    d.surface.SetTextColour(kFoundColour);
    Draw(d, 0, static_cast<ruler::ScriptIndex>(script));

    // Centred 200 twips above each strip: 300 - height / 2 below the strip's top - 500.
    const std::array<double, 3> ys{200, 2200, 4200};
    for (int strip = 0; strip < 3; ++strip) {
        const auto drawn = TextsAt(d.surface, ys[strip]);
        QCOMPARE(static_cast<int>(drawn.size()), 1);
        QCOMPARE(drawn[0].text, expected[strip]);
        QCOMPARE(drawn[0].x, kLeftX);
        QCOMPARE(drawn[0].colour, kFoundColour);
    }
}

// Each row lists the palaces from the one that reaches or crosses the left boundary to the first
// that starts beyond the right one, with one verdict letter per palace. At 100,000 on the 52.2 cm
// ruler 15 palaces, 97,875 twips, have gone by, so the current one began 2125 twips before the
// boundary, at 200 - 2125 = -1925. It is number 15 mod 8 = 7, the last of its cycle.
void TestRulerDrawing::palaces_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<int>("script");
    QTest::addColumn<int>("strip");
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("verdicts");

    // At 0 each ruler's last palace ends at the left boundary, its name off the view.
    QTest::newRow("0, 52.2 cm") << 0.0 << 0 << 0 << QList<double>{-6325, 200, 6725, 13250, 19775}
                                << QStringList{"Te tuong", "Quy nhan", "Hiem hoa", "Thien tai",
                                               "Thien tai"}
                                << "TTXXT";
    QTest::newRow("0, 42.9 cm") << 0.0 << 0 << 1
                                << QList<double>{-5162.5, 200, 5562.5, 10925, 16287.5}
                                << QStringList{"Ban", "Tai", "Benh", "Ly", "Nghia"} << "TTXXT";
    QTest::newRow("0, 38.8 cm") << 0.0 << 0 << 2
                                << QList<double>{-3680, 200, 4080, 7960, 11840, 15720}
                                << QStringList{"Tai", "Dinh", "Hai", "Vuong", "Kho", "Nghia"}
                                << "TTXTXT";
    QTest::newRow("0, 52.2 cm, unicode")
        << 0.0 << 1 << 0 << QList<double>{-6325, 200, 6725, 13250, 19775}
        << QStringList{"Tể tướng", "Quý nhân", "Hiểm họa", "Thiên tai", "Thiên tài"} << "TTXXT";
    QTest::newRow("0, 38.8 cm, tcvn3")
        << 0.0 << 2 << 2 << QList<double>{-3680, 200, 4080, 7960, 11840, 15720}
        << QStringList{Tcvn3(u"Tài"), Tcvn3(u"Đinh"), Tcvn3(u"Hại"), Tcvn3(u"Vượng"),
                       Tcvn3(u"Khổ"), Tcvn3(u"Nghĩa")}
        << "TTXTXT";
    QTest::newRow("52,200, 52.2 cm: palace 0 at the boundary again")
        << 52200.0 << 0 << 0 << QList<double>{-6325, 200, 6725, 13250, 19775}
        << QStringList{"Te tuong", "Quy nhan", "Hiem hoa", "Thien tai", "Thien tai"} << "TTXXT";
    // The cycle began at 522 mm; palace 0 of the next begins at 1044 mm.
    QTest::newRow("100,000, 52.2 cm")
        << 100000.0 << 0 << 0 << QList<double>{-1925, 4600, 11125, 17650}
        << QStringList{"Te tuong", "Quy nhan", "Hiem hoa", "Thien tai"} << "TTXX";
    QTest::newRow("100,000, 42.9 cm")
        << 100000.0 << 0 << 1 << QList<double>{-3275, 2087.5, 7450, 12812.5, 18175}
        << QStringList{"Ly", "Nghia", "Quan", "Kiep", "Hai"} << "XTTXX";
    QTest::newRow("100,000, 38.8 cm")
        << 100000.0 << 0 << 2 << QList<double>{-2800, 1080, 4960, 8840, 12720, 16600}
        << QStringList{"Quan", "Tu", "Hung", "That", "Tai", "Dinh"} << "TXTXTT";
    QTest::newRow("1,500,000, 52.2 cm")
        << 1500000.0 << 0 << 0 << QList<double>{-5575, 950, 7475, 14000}
        << QStringList{"Co doc", "Thien tac", "Te tuong", "Quy nhan"} << "XXTT";
    QTest::newRow("1,500,000, 38.8 cm")
        << 1500000.0 << 0 << 2 << QList<double>{-2120, 1760, 5640, 9520, 13400, 17280}
        << QStringList{"Tu", "Hung", "That", "Tai", "Dinh", "Hai"} << "XTXTTX";
    // Starts stay exact to half a twip even this far out, so the place within the cycle must not
    // be worked out in 32-bit tenths or in rounded millimetres.
    QTest::newRow("2,147,483,600, 52.2 cm")
        << 2147483600.0 << 0 << 0 << QList<double>{-1500, 5025, 11550, 18075}
        << QStringList{"Nhan loc", "Co doc", "Thien tac", "Te tuong"} << "TXXT";
    QTest::newRow("2,147,483,600, 42.9 cm")
        << 2147483600.0 << 0 << 1 << QList<double>{-562.5, 4800, 10162.5, 15525}
        << QStringList{"Ban", "Tai", "Benh", "Ly"} << "TTXX";
}

void TestRulerDrawing::palaces()
{
    QFETCH(double, origin);
    QFETCH(int, script);
    QFETCH(int, strip);
    QFETCH(QList<double>, starts);
    QFETCH(QStringList, names);
    QFETCH(QString, verdicts);
    const double top = kStripTops[strip];
    const double palace = kPalaceTwips[strip];

    Drawing d;
    Draw(d, origin, static_cast<ruler::ScriptIndex>(script));

    std::vector<RecordingSurface::LineCall> boundaries, upper, lower;
    for (const auto& l : d.surface.lines) {
        // The palace's own boundary covers only the name row, 600 to 1000. The lines from 1000 to
        // 1400 belong to the subdivisions and are checked in their own test.
        if (IsVertical(l, top + 600, top + 1000)) {
            boundaries.push_back(l);
        }
        // The blue frame lines lie at the same heights as the palace lines, so colour separates
        // them. What is not at top + 1000 falls into `lower`, including the black middle lines and
        // the palace lines of other strips; the erase below keeps only those at top + 1400.
        if (l.colour != nox::kBlue && SameTwips(l.y1, l.y2)) {
            (SameTwips(l.y1, top + 1000) ? upper : lower).push_back(l);
        }
    }
    std::erase_if(lower, [&](const auto& l) { return !SameTwips(l.y1, top + 1400); });
    const auto drawnNames = TextsAt(d.surface, top + 700);

    // The four lists must be equally long, as the loop uses one index for all of them.
    QCOMPARE(boundaries.size(), static_cast<std::size_t>(starts.size()));
    QCOMPARE(upper.size(), boundaries.size());
    QCOMPARE(lower.size(), boundaries.size());
    QCOMPARE(drawnNames.size(), boundaries.size());
    for (qsizetype n = 0; n < starts.size(); ++n) {
        const auto i = static_cast<std::size_t>(n);
        const Bgr colour = verdicts[n] == u'T' ? nox::kRed : nox::kBlack;
        QVERIFY2(SameTwips(boundaries[i].x1, starts[n]), qPrintable(names[n]));
        QCOMPARE(boundaries[i].colour, nox::kBlue);
        QCOMPARE(boundaries[i].penWidth, 2);
        for (const auto& line : {upper[i], lower[i]}) {
            // Both lines span the whole palace even where it reaches past the view; nothing is cut
            // at the boundaries.
            QVERIFY(SameTwips(line.x1, starts[n]) && SameTwips(line.x2, starts[n] + palace));
            QCOMPARE(line.colour, colour);
            QCOMPARE(line.penWidth, 2);
        }
        QCOMPARE(drawnNames[i].text, names[n]);
        // The name is centred on the whole palace, not on its visible part, so it may lie off the
        // view. For the start -6325 the centre is -6325 + 3262.5 = -3062.5.
        QVERIFY(SameTwips(CentreOf(drawnNames[i]), starts[n] + palace / 2));
        QCOMPARE(drawnNames[i].colour, colour);
    }
}

// A palace is split evenly among its names: 6525 / 5 = 1305, 5362.5 / 4 = 1340.625 and 3880 / 4 =
// 970. Palace 1 of the 42.9 cm ruler starts one palace past the boundary, at 200 + 5362.5 =
// 5562.5.
void TestRulerDrawing::subdivisions_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("subdivision");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<uint>("colour");

    QTest::newRow("52.2 cm palace 0")
        << 0 << 200.0 << 1305.0
        << QStringList{"Quyen loc", "Trung tin", "Tac quan", "Phat dat", "Thong minh"}
        << uint{nox::kRed};
    QTest::newRow("42.9 cm palace 1") << 1 << 5562.5 << 1340.625
                                      << QStringList{"ThoaI Tai", "Cong Su", "Lao Chap", "Co Qua"}
                                      << uint{nox::kBlack};
    QTest::newRow("38.8 cm palace 0")
        << 2 << 200.0 << 970.0 << QStringList{"Phuc Tinh", "Cap De", "Tai Vuong", "Dang Khoa"}
        << uint{nox::kRed};
}

void TestRulerDrawing::subdivisions()
{
    QFETCH(int, strip);
    QFETCH(double, start);
    QFETCH(double, subdivision);
    QFETCH(QStringList, names);
    QFETCH(uint, colour);
    const double top = kStripTops[strip];
    const double end = start + subdivision * names.size();
    // Takes in the palace's first boundary, with the tolerance for floating error, but stops a
    // twip short of its end, where the next palace's boundary stands. For the first row that is
    // 200 up to 6724.
    const auto inPalace = [&](double x) { return x > start - kTwipsTolerance && x < end - 1; };

    Drawing d;
    Draw(d, 0);
    std::vector<RecordingSurface::LineCall> lines;
    for (const auto& l : d.surface.lines) {
        if (IsVertical(l, top + 1000, top + 1400) && inPalace(l.x1)) {
            lines.push_back(l);
        }
    }
    auto drawnNames = TextsAt(d.surface, top + 1100);
    // Selected by centre, because a name wider than its subdivision may begin left of the palace
    // it belongs to.
    std::erase_if(drawnNames, [&](const auto& t) { return !inPalace(CentreOf(t)); });

    QCOMPARE(lines.size(), static_cast<std::size_t>(names.size()));
    QCOMPARE(drawnNames.size(), lines.size());
    for (qsizetype j = 0; j < names.size(); ++j) {
        const auto n = static_cast<std::size_t>(j);
        // The first boundary is the palace's own, blue like its upper half.
        QVERIFY(SameTwips(lines[n].x1, start + subdivision * j));
        QCOMPARE(lines[n].colour, j == 0 ? nox::kBlue : colour);
        QCOMPARE(lines[n].penWidth, 2);
        QCOMPARE(drawnNames[n].text, names[j]);
        // The middle of subdivision j: the first name of the 52.2 cm palace is centred at 200 +
        // 1305 * 0.5 = 852.5.
        QVERIFY(SameTwips(CentreOf(drawnNames[n]), start + subdivision * (j + 0.5)));
        QCOMPARE(drawnNames[n].colour, colour);
    }
}

// Only the exact one-letter text "T" gives red. Other case, a trailing blank, a repeated letter or
// an empty text all give black.
void TestRulerDrawing::verdictColour_data()
{
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<uint>("colour");
    QTest::newRow("T") << "T" << uint{nox::kRed};
    QTest::newRow("X") << "X" << uint{nox::kBlack};
    QTest::newRow("lower-case t") << "t" << uint{nox::kBlack};
    QTest::newRow("empty") << "" << uint{nox::kBlack};
    QTest::newRow("T and a blank") << "T " << uint{nox::kBlack};
    QTest::newRow("TT") << "TT" << uint{nox::kBlack};
}

void TestRulerDrawing::verdictColour()
{
    QFETCH(QString, verdict);
    QFETCH(uint, colour);
    QCOMPARE(nox::VerdictColour(verdict), colour);
}

void TestRulerDrawing::penAndTextColourRestored_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("0, pen 1") << 0.0 << 1;
    QTest::newRow("100,000, pen 2") << 100000.0 << 2;
}

// The two settings end differently: the text colour is given back as it was found, while the pen
// is left at 1 even when it was found at 2.
void TestRulerDrawing::penAndTextColourRestored()
{
    QFETCH(double, origin);
    QFETCH(int, penWidth);
    constexpr Bgr kFoundColour = 0x123456;
    Drawing d;
    d.surface.SetTextColour(kFoundColour);
    d.surface.SetPenWidth(penWidth);
    Draw(d, origin);
    QCOMPARE(d.surface.PenWidth(), 1);
    QCOMPARE(d.surface.TextColour(), kFoundColour);
    // The first lines of the frame are thin whatever the pen was.
    QCOMPARE(d.surface.lines.front().penWidth, 1);

    // Numbers keep the found colour although the previous draw's palaces were red or black.
    Draw(d, origin);
    // The palace names of the first draw used verdict colours, so a colour left behind would show
    // up in the numbers of the second.
    for (const auto& number : TextsAt(d.surface, kStripTops[0] + 350)) {
        QCOMPARE(number.colour, kFoundColour);
    }
}

// The marker is at width / 2 - 100, and the read-outs are hidden when that falls left of the
// boundary at 200. Width 500 puts it at 150, so hidden; 600 puts it exactly on the boundary, shown
// as 0.0; 800 gives 300, which is 0.1 cm.
void TestRulerDrawing::narrowView_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("dim");
    QTest::newRow("0") << 0.0 << false << 0.0;
    QTest::newRow("400: the marker would be at -0.1") << 400.0 << false << 0.0;
    QTest::newRow("500") << 500.0 << false << 0.0;
    QTest::newRow("600") << 600.0 << true << 0.0;
    QTest::newRow("800") << 800.0 << true << 0.1;
}

void TestRulerDrawing::narrowView()
{
    QFETCH(double, width);
    QFETCH(bool, shown);
    QFETCH(double, dim);
    Drawing d(width);
    Draw(d, 0);
    QCOMPARE(d.readouts.shown, shown);
    QCOMPARE(d.readouts.dim, dim);
    // Drawn all the same.
    QCOMPARE(d.surface.clears.size(), std::size_t{1});
    QVERIFY(!d.surface.lines.empty());
}

// At this size neighbouring doubles are much further apart than the view is wide, so origin +
// 13300 equals origin. A loop that advanced an absolute position by a tick or a palace would never
// move on.
void TestRulerDrawing::absurdOrigin_data()
{
    QTest::addColumn<double>("origin");
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
}

void TestRulerDrawing::absurdOrigin()
{
    // Far beyond anything stored, and still drawn in full, unchanged, in finite time.
    QFETCH(double, origin);
    Drawing d;
    Draw(d, origin);
    // Finite, so it is not replaced by 0 as an infinity would be.
    QCOMPARE(d.state.viewOrigin, origin);
    QVERIFY(d.readouts.shown);
    for (int strip = 0; strip < 3; ++strip) {
        const double top = kStripTops[strip];
        const auto ticks = std::count_if(d.surface.lines.begin(), d.surface.lines.end(),
                                         [&](const RecordingSurface::LineCall& l) {
                                             return l.x1 == l.x2 && l.y1 == top && l.y2 > top &&
                                                    l.y2 <= top + 350;
                                         });
        QCOMPARE(ticks, 134);
        // Only the presence of names is checked: which palace such an origin falls in has no
        // meaningful answer at this precision.
        QVERIFY(!TextsAt(d.surface, top + 700).empty());  // palace names
    }
}

void TestRulerDrawing::noScale()
{
    // Without a scale there is nothing to draw; it must not divide by zero or loop.
    Drawing d;
    d.state.twipsPerMm = 0;
    // A pen other than 1 beforehand, so the last check shows that the pen is set back to 1 even
    // when no line is drawn. The surface is still cleared once, which removes the former picture.
    d.surface.SetPenWidth(2);
    Draw(d, 100000);
    QVERIFY(!d.readouts.shown);
    QCOMPARE(d.surface.clears.size(), std::size_t{1});
    QVERIFY(d.surface.lines.empty());
    QCOMPARE(d.surface.PenWidth(), 1);
}

QTEST_MAIN(TestRulerDrawing)
#include "test_ruler_drawing.moc"

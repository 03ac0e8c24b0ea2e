// The reading under the marker and its tooltip, read back the way the panel
// shows them: the rich text laid out, with each character's colour and font.
#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <array>
#include <vector>

#include "fonts/Fonts.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "window/MarkerReading.h"

using namespace nox;

namespace {

constexpr double kMmPerCm = 10;
const QColor kGoodColour(0xFF, 0, 0);
const QColor kBadColour(0, 0, 0);

// The panel as it reads: its characters, each with its format.
struct ShownText {
    QString text;
    // Entry i is the format of character i of text, so both must have the same length.
    std::vector<QTextCharFormat> formats;
};

// Lets Qt parse the label's rich text and walks it block by block. A fragment is a run of
// characters with one format, so that format is stored once for each of its characters. Blocks are
// joined without a line end.
ShownText Shown(const QLabel& label)
{
    QTextDocument document;
    document.setHtml(label.text());
    ShownText shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = fragment.text();
            // Parts looks for ordinary blanks. One character replaces one, so the positions still
            // match the formats.
            text.replace(QChar::Nbsp, u' ');
            shown.text += text;
            shown.formats.insert(shown.formats.end(), text.size(), fragment.charFormat());
        }
    }
    return shown;
}

// The first family named in the format, or an empty string when it names none.
QString Family(const QTextCharFormat& format)
{
    return format.fontFamilies().toStringList().value(0);
}

// One ruler's part of the reading: "52.2  palace · sub-division".
struct RulerPart {
    QString length, palace, subdivision;
    QTextCharFormat palaceFormat, subdivisionFormat;
};

// Cuts the reading at its separators: three blanks between rulers, two between length and palace,
// and a dot with blanks around it before the sub-division. In "42.9  Tài · Tài Đức   38.8…" the
// gap is at 4, the palace starts at 6, the dot's separator at 9, the sub-division at 12 and the
// part ends at 19, so the next one starts at 22.
std::vector<RulerPart> Parts(const ShownText& shown)
{
    std::vector<RulerPart> parts;
    qsizetype start = 0;
    while (start < shown.text.size()) {
        qsizetype end = shown.text.indexOf(QStringLiteral("   "), start);
        // The last ruler has no three blanks after it and runs to the end of the text; start then
        // passes the size and the loop stops.
        if (end < 0)
            end = shown.text.size();
        const qsizetype gap = shown.text.indexOf(QStringLiteral("  "), start);
        const qsizetype dot = shown.text.indexOf(QStringLiteral(" \u00B7 "), start);
        // A separator that is missing, or found only beyond this part's end, would yield wrong
        // pieces. qFatal ends the whole test program here and prints the reading.
        if (gap < 0 || dot < 0 || gap > dot || dot > end)
            qFatal("unexpected reading: %s", qPrintable(shown.text));
        RulerPart part;
        part.length = shown.text.mid(start, gap - start);
        part.palace = shown.text.mid(gap + 2, dot - gap - 2);
        part.subdivision = shown.text.mid(dot + 3, end - dot - 3);
        // The format of a name's first character is taken for the whole name.
        part.palaceFormat = shown.formats[std::size_t(gap + 2)];
        part.subdivisionFormat = shown.formats[std::size_t(dot + 3)];
        parts.push_back(part);
        start = end + 3;
    }
    return parts;
}

// The Unicode reading of a name as the panel shows it in a script.
QString Unicode(const QString& shown, ruler::ScriptIndex script)
{
    // Names in the other scripts are Unicode already and pass unchanged.
    if (script != ruler::kTcvn3)
        return shown;
    QString codes = shown;
    for (QChar& c : codes) {
        // The panel shows TCVN3 codes from 0x80 up moved to U+F080 to U+F0FF. Taking off 0xF000
        // brings back the code, U+F0B5 becoming 0xB5, which FromTcvn3 can read. Characters outside
        // that range stay as they are.
        if (c.unicode() >= 0xF080 && c.unicode() <= 0xF0FF)
            c = QChar(char16_t(c.unicode() - 0xF000));
    }
    return QString::fromStdU16String(ruler::FromTcvn3(codes.toStdU16String()));
}

// What a script makes of a Unicode name; TCVN3 has no capital Á.
QString InScript(const QString& unicode, ruler::ScriptIndex script)
{
    // The expected name makes the same trip into the script and back as the shown one, so what a
    // script cannot express is lost on both sides and the two still compare equal.
    const std::u16string form = ruler::InScript(unicode.toStdU16String(), script);
    return Unicode(script == ruler::kTcvn3 ? Tcvn3DrawingText(QString::fromStdU16String(form))
                                           : QString::fromStdU16String(form),
                   script);
}

// Builds the input that Show takes from a draw. The tests count in millimetres and dim is in
// centimetres, so 810 becomes 81.
Readouts DrawnAt(double markerMm)
{
    Readouts draw;
    draw.shown = true;
    draw.dim = markerMm / kMmPerCm;
    return draw;
}

struct Expected {
    // Written in Unicode with all accents, whatever script the test runs in; the test converts it.
    const char16_t* palace;
    const char16_t* subdivision;
    // Sets the colour expected of the palace and the sub-division alike.
    bool good;
};
using ThreeRulers = std::array<Expected, 3>;

// Scripts and names are matched by index, so both arrays must keep the same order.
const std::array<ruler::ScriptIndex, 3> kScripts{ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3};
const std::array<const char*, 3> kScriptNames{"no accents", "Unicode", "TCVN3"};

}  // namespace

// Qt Test stores the column's values in its meta-type system, which needs this declaration, and it
// must stand outside any namespace. The alias is needed as well: the comma in std::array<Expected,
// 3> would split the macro's argument.
Q_DECLARE_METATYPE(ThreeRulers)

class TestMarkerReading : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this function by its name and runs it once before the first test, so the fonts
    // are loaded before any reading is made.
    void initTestCase() { LoadFonts(); }
    // Runs after every test function and every data row, even a failed one. toolTip and
    // decimalCommaLocale change the default locale for the whole process, and without this the
    // tests after them would see other decimal signs.
    void cleanup() { QLocale::setDefault(startLocale); }

    void readingAtBoundaries_data();
    void readingAtBoundaries();
    void palaceAndSubdivisionAgreeAcrossEveryBoundary();
    void lengthsAndSeparatorsStayInTheSansFont();
    void aDrawWithoutReadoutsKeepsThePanel();
    void toolTip_data();
    void toolTip();
    void decimalCommaLocale();

private:
    // Taken when the test object is built, before any test has changed the default.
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
    // Most rows come in pairs around the start of a palace or sub-division, counted from 0. On the
    // 52.2 ruler 65.246 mm still reads as palace 0 and 65.247 mm as palace 1. The tolerance
    // differs by ruler: the two positions of a pair lie 0.001 mm apart for 52.2 and 38.8, but
    // 0.00002 mm apart for 42.9, so these numbers must not be rounded.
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
    // Every position is tested in every script, which makes 3 × 16 = 48 rows. The row name carries
    // both, so a failure tells which pair broke.
    for (std::size_t s = 0; s < kScripts.size(); ++s) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.name, kScriptNames[s]) << int(kScripts[s]) << c.markerMm << c.expected;
        }
    }
}

// Runs once for each row, with a new panel each time, and reads names, lengths, colours and fonts
// back from the panel's text.
void TestMarkerReading::readingAtBoundaries()
{
    QFETCH(int, script);
    QFETCH(double, markerMm);
    QFETCH(ThreeRulers, expected);
    const auto scriptIndex = static_cast<ruler::ScriptIndex>(script);

    MarkerReading reading;
    reading.Show(DrawnAt(markerMm), scriptIndex);
    const std::vector<RulerPart> parts = Parts(Shown(reading));
    // Stops the test before the loop below, which indexes the expected values by the part's
    // number.
    QCOMPARE(parts.size(), std::size_t(3));

    const std::array<QString, 3> lengths{QStringLiteral("52.2"), QStringLiteral("42.9"), QStringLiteral("38.8")};
    const QString family = scriptIndex == ruler::kTcvn3 ? Tcvn3FontFamily() : SansFontFamily();
    for (std::size_t r = 0; r < parts.size(); ++r) {
        const RulerPart& part = parts[r];
        QCOMPARE(part.length, lengths[r]);
        // Both sides are turned back into Unicode, so a failure prints names that can be read
        // instead of font codes.
        QCOMPARE(Unicode(part.palace, scriptIndex), InScript(QString::fromUtf16(expected[r].palace), scriptIndex));
        QCOMPARE(Unicode(part.subdivision, scriptIndex),
                 InScript(QString::fromUtf16(expected[r].subdivision), scriptIndex));
        const QColor colour = expected[r].good ? kGoodColour : kBadColour;
        QCOMPARE(part.palaceFormat.foreground().color(), colour);
        QCOMPARE(part.subdivisionFormat.foreground().color(), colour);
        // TCVN3 codes show the right letters only in their own font, so the font is compared for
        // that script alone.
        if (scriptIndex == ruler::kTcvn3) {
            QCOMPARE(Family(part.palaceFormat), family);
            QCOMPARE(Family(part.subdivisionFormat), family);
        }
    }
    // No row has a negative position, so an empty MarkerMm, read as -1, fails. The position went
    // through centimetres on its way, and QCOMPARE allows doubles the tiny difference this can
    // leave.
    QCOMPARE(reading.MarkerMm().value_or(-1), markerMm);
}

// Just short of, at and just past every sub-division start of two cycles, in
// every script: palace and sub-division follow the one rule of the look-up
// (a position less than half a unit of the quotient's last kept decimal short
// of a start belongs to it), so the two never disagree, and the palace is the
// one the view draws there.
void TestMarkerReading::palaceAndSubdivisionAgreeAcrossEveryBoundary()
{
    // PalaceRecordAt asks an object for the selected script; this one answers with the script of
    // the current loop pass.
    struct FixedScript final : ruler::ScriptQuery {
        ruler::ScriptIndex script = ruler::kNoAccents;
        ruler::ScriptIndex SelectedScript() const override { return script; }
    } query;
    // Which of the negative offsets still count as the next sub-division depends on the ruler;
    // toleranceMm decides it below.
    constexpr std::array<double, 7> kOffsetsMm{-0.004, -0.002, -0.001, 0, 0.001, 0.002, 0.004};
    // A second cycle covers the step from the last palace back to the first.
    constexpr int kCycles = 2;

    // One panel serves all positions, so each Show must fully replace what the one before it
    // wrote.
    MarkerReading reading;
    for (const ruler::ScriptIndex script : kScripts) {
        query.script = script;
        // The form in which the panel should hold a table name. It is compared as it stands, with
        // no trip back to Unicode.
        const auto shownForm = [script](const std::u16string& name) {
            const QString text = QString::fromStdU16String(name);
            return script == ruler::kTcvn3 ? Tcvn3DrawingText(text) : text;
        };
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            const ruler::RulerKind& kind = ruler::kRulerKinds[r];
            const int perPalace = kind.subdivisions;
            const double subWidth = kind.PalaceWidth() / perPalace;
            // PalaceWidth / quotientFactor is the length in millimetres of one unit in the
            // quotient's last kept decimal, and half of it is the tolerance. A palace of 50 mm
            // with a factor of 1000 would give 0.025 mm.
            const double toleranceMm = kind.PalaceWidth() / kind.quotientFactor / 2;
            // Starting at 1 keeps the negative offsets from reaching below 0 mm. The upper bound
            // is included, so the start of the third cycle is tested too.
            for (int b = 1; b <= kCycles * kind.palaces * perPalace; ++b) {
                for (const double offset : kOffsetsMm) {
                    const double position = b * subWidth + offset;
                    const int sub = offset >= -toleranceMm ? b : b - 1;  // counted from 0 mm
                    // With 4 sub-divisions and 8 palaces, sub 33 gives 33 / 4 = 8, which wraps to
                    // palace 0, and 33 % 4 = 1 picks its second sub-division.
                    const int palace = sub / perPalace % kind.palaces;
                    const std::vector<std::u16string>& fields =
                        ruler::PalaceFields(kind.length, script, palace);
                    // The view's own look-up at the same position, held against the panel's result
                    // below.
                    const QString drawn = QString::fromStdU16String(
                        ruler::PalaceRecordAt(query, kind.length, position));

                    reading.Show(DrawnAt(position), script);
                    // Relies on the panel listing the rulers in the order of kRulerKinds.
                    const RulerPart part = Parts(Shown(reading))[r];
                    // QVERIFY2 does not print the values compared, so the message has to tell
                    // which of the many positions failed.
                    const QByteArray where = QStringLiteral("ruler %1 at %2 mm in script %3")
                                                 .arg(kind.length)
                                                 .arg(position, 0, 'f', 5)
                                                 .arg(script)
                                                 .toLatin1();
                    QVERIFY2(part.palace == shownForm(fields[1]), where);
                    // The palace's name is field 1 and its sub-divisions follow from field 2.
                    QVERIFY2(part.subdivision == shownForm(fields[std::size_t(2 + sub % perPalace)]), where);
                    QVERIFY2(drawn == QString::fromStdU16String(ruler::PalaceRecords(kind.length, script)[std::size_t(palace)]), where);
                }
            }
        }
    }
}

// In TCVN3 only the names are in the TCVN3 font: lengths, blanks and the dot
// between the names would read as other letters there. The lengths keep the
// panel's own colour.
void TestMarkerReading::lengthsAndSeparatorsStayInTheSansFont()
{
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kTcvn3);
    const ShownText shown = Shown(reading);
    QVERIFY(!shown.text.isEmpty());
    // Checks both directions: a moved TCVN3 code must be in the TCVN3 font, and a digit, point or
    // middle dot must not be. Plain letters fall under neither check, since a name may contain
    // them too.
    for (qsizetype i = 0; i < shown.text.size(); ++i) {
        const QChar c = shown.text.at(i);
        const QTextCharFormat& format = shown.formats[std::size_t(i)];
        const bool inTcvn3Font = Family(format) == Tcvn3FontFamily();
        const QByteArray where = QStringLiteral("character %1").arg(i).toLatin1();
        if (c.unicode() >= 0xF000)
            QVERIFY2(inTcvn3Font, where);
        if (c == u'.' || c == QChar(0xB7) || c.isDigit())
            QVERIFY2(!inTcvn3Font, where);
    }
    for (const RulerPart& part : Parts(shown))
        QVERIFY(part.length.size() == 4);
    // The first character belongs to a length. Having no foreground of its own, it takes the
    // colour of the label.
    QVERIFY(!shown.formats.front().hasProperty(QTextFormat::ForegroundBrush));
}

// Fills the panel, then passes a draw without readouts; text, tooltip and marker position must all
// stay as they were.
void TestMarkerReading::aDrawWithoutReadoutsKeepsThePanel()
{
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kUnicode);
    const QString text = reading.text();
    const QString tip = reading.toolTip();
    // The script differs from the first call, so names written anew would lose their accents and
    // fail the comparison.
    reading.Show(Readouts{}, ruler::kNoAccents);
    QCOMPARE(reading.text(), text);
    QCOMPARE(reading.toolTip(), tip);
    QCOMPARE(reading.MarkerMm().value_or(-1), 810.0);
}

// Below and above are the nearest good sizes other than the marker's own: 6.5 cm is good on the
// 52.2 ruler, yet its row expects 6.4 and 19.6. The signed figure is the distance from the marker,
// 19.6 - 6.5 = +13.1. At 195.4 mm the size 19.5 lies below the marker, and its distance shows as
// 0.0 without a sign. The closing line appears where all three rulers are good.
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
    // The expected lines use a decimal point, so the locale is fixed before Show; cleanup puts the
    // old one back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MarkerReading reading;
    reading.Show(DrawnAt(markerMm), ruler::kUnicode);
    // Comparing the split list also catches a line too many or too few.
    QCOMPARE(reading.toolTip().split(u'\n'), lines);
}

// The numbers in the reading and the tooltip follow the default locale, while the words stay
// English. The locale must be set before the panel is filled.
void TestMarkerReading::decimalCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MarkerReading reading;
    reading.Show(DrawnAt(810), ruler::kUnicode);
    const std::vector<RulerPart> parts = Parts(Shown(reading));
    QCOMPARE(parts.size(), std::size_t(3));
    QCOMPARE(parts[0].length, QStringLiteral("52,2"));
    QCOMPARE(parts[1].length, QStringLiteral("42,9"));
    QCOMPARE(parts[2].length, QStringLiteral("38,8"));
    QCOMPARE(reading.toolTip().split(u'\n').mid(0, 2),
             (QStringList{"Nearest good sizes to 81,0 cm",
                          "52,2 cm ruler: below 80,9 cm (-0,1 cm), above 81,1 cm (+0,1 cm)"}));
}

// MarkerReading is a label and needs a running application object, which this macro creates along
// with main. The moc file has to be included because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(TestMarkerReading)
#include "test_marker_reading.moc"

// The embedded fonts: the TCVN3 font shows each TCVN3 code as the letter the
// codec decodes it to, drawn exactly as DejaVu Sans draws that letter, and
// measures like DejaVu Sans, so the view does not jump when the script changes.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "qt/Fonts.h"
#include "ruler/ScriptCodec.h"

namespace {

// Both raw fonts are opened at one size. The tests compare only their glyph indexes and family
// names, which do not depend on it.
constexpr qreal kRawPixelSize = 32.0;
constexpr int kByteCount = 256;
// Drawing text keeps the codes below this one and moves the rest: 0x7F stays, while 0x80 becomes
// U+F080.
constexpr int kFirstMovedCode = 0x80;

// Reads the font straight from the resource, past the font database, so no family matching or
// fallback can put another font in its place. A resource that does not open gives an invalid font,
// which initTestCase reports.
QRawFont EmbeddedFont(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), kRawPixelSize);
}

QString FromUtf16(const std::u16string& text) { return QString::fromStdU16String(text); }

QString Tcvn3Of(const QString& unicode)
{
    return FromUtf16(nox::ruler::ToTcvn3(unicode.toStdU16String()));
}

// The glyphs Qt's text layout draws for text on one line.
QList<quint32> ShapedGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    // Glyph runs exist only once a line has been laid out between beginLayout and endLayout. No
    // width is set, so the one line takes the whole text.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    // The layout may split a text into several runs; joined in order, their indexes can be
    // compared as one sequence.
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

}  // namespace

// Qt Test calls initTestCase first, then each test slot, once per row where the slot has a twin
// ending in _data. The raw fonts are filled in by initTestCase and only read after that.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void familiesAreRegistered();
    void scriptFontPicksTheFamily_data();
    void scriptFontPicksTheFamily();
    void knownCodesShowTheirLetters_data();
    void knownCodesShowTheirLetters();
    void everyCodeShowsItsDecodedLetter();
    void drawingTextMovesTheHighCodes_data();
    void drawingTextMovesTheHighCodes();
    void textsReadTheSame_data();
    void textsReadTheSame();
    void asciiMeasuresTheSame_data();
    void asciiMeasuresTheSame();

private:
    QRawFont tcvn3Raw;
    QRawFont sansRaw;
};

void FontsTest::initTestCase()
{
    nox::qt::LoadFonts();
    nox::qt::LoadFonts();  // a second call must be harmless
    tcvn3Raw = EmbeddedFont(QStringLiteral(":/nox/fonts/NoxTCVN3Sans.ttf"));
    sansRaw = EmbeddedFont(QStringLiteral(":/nox/fonts/DejaVuSans.ttf"));
    // When initTestCase fails, Qt Test runs none of the test functions, so they can rely on both
    // raw fonts being valid.
    QVERIFY(tcvn3Raw.isValid());
    QVERIFY(sansRaw.isValid());
}

// Ties three names together: the one inside the font file, the one the program asks for, and the
// one the font database knows after LoadFonts. If they differed, Qt would quietly match some other
// family.
void FontsTest::familiesAreRegistered()
{
    QCOMPARE(tcvn3Raw.familyName(), QStringLiteral("Nox TCVN3 Sans"));
    QCOMPARE(nox::qt::Tcvn3FontFamily(), QStringLiteral("Nox TCVN3 Sans"));
    QCOMPARE(sansRaw.familyName(), nox::qt::SansFontFamily());
    const QStringList families = QFontDatabase::families();
    QVERIFY(families.contains(nox::qt::Tcvn3FontFamily()));
    QVERIFY(families.contains(nox::qt::SansFontFamily()));
}

void FontsTest::scriptFontPicksTheFamily_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("family");
    QTest::newRow("no accents") << int(nox::ruler::kNoAccents) << nox::qt::SansFontFamily();
    QTest::newRow("unicode") << int(nox::ruler::kUnicode) << nox::qt::SansFontFamily();
    QTest::newRow("tcvn3") << int(nox::ruler::kTcvn3) << nox::qt::Tcvn3FontFamily();
}

void FontsTest::scriptFontPicksTheFamily()
{
    QFETCH(int, script);
    QFETCH(QString, family);
    // A fractional size, so that rounding to whole points on the way would show.
    constexpr qreal kPointSize = 9.75;
    const QFont font =
        nox::qt::ScriptFont(static_cast<nox::ruler::ScriptIndex>(script), kPointSize);
    QCOMPARE(font.pointSizeF(), kPointSize);
    // QFontInfo reports the font actually matched, not the one asked for.
    QCOMPARE(QFontInfo(font).family(), family);
}

// Codes read from the TCVN 5712:1993 VN3 table itself, independent of the codec.
void FontsTest::knownCodesShowTheirLetters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("letter");
    QTest::newRow("A1 A breve") << 0xA1 << QStringLiteral("Ă");
    QTest::newRow("A4 O circumflex") << 0xA4 << QStringLiteral("Ô");
    QTest::newRow("A7 D stroke") << 0xA7 << QStringLiteral("Đ");
    QTest::newRow("AE d stroke") << 0xAE << QStringLiteral("đ");
    QTest::newRow("B5 a grave") << 0xB5 << QStringLiteral("à");
    QTest::newRow("B8 a acute") << 0xB8 << QStringLiteral("á");
    QTest::newRow("D8 i hook") << 0xD8 << QStringLiteral("ỉ");
    QTest::newRow("E7 o circumflex tilde") << 0xE7 << QStringLiteral("ỗ");
    QTest::newRow("F5 u horn grave") << 0xF5 << QStringLiteral("ừ");
    QTest::newRow("FD y acute") << 0xFD << QStringLiteral("ý");
    QTest::newRow("FE y dot") << 0xFE << QStringLiteral("ỵ");
    QTest::newRow("41 A kept") << 0x41 << QStringLiteral("A");
}

void FontsTest::knownCodesShowTheirLetters()
{
    QFETCH(int, code);
    QFETCH(QString, letter);
    // Glyph indexes of two font files can be compared only because the TCVN3 font keeps the glyph
    // numbering of DejaVu Sans. A rebuild that renumbers its glyphs breaks this test and the ones
    // below, even if every letter looks right.
    const QList<quint32> expected = sansRaw.glyphIndexesForString(letter);
    QCOMPARE(expected.size(), 1);
    // Index 0 is the missing-glyph box. Without this check, a letter that neither font has would
    // compare as equal.
    QVERIFY(expected.front() != 0);
    QCOMPARE(tcvn3Raw.glyphIndexesForString(QString(QChar(code))), expected);
}

// The font is built from the codec's table: every byte must come out as the
// codec reads it, and bytes it has no letter for keep the font's own glyph.
// The drawing codes U+F000 + code show the same as the codes themselves.
void FontsTest::everyCodeShowsItsDecodedLetter()
{
    // Failures are collected rather than stopping at the first, so one run names all the wrong
    // codes.
    QStringList wrong;
    int vietnameseLetters = 0;
    for (int byte = 0x20; byte < kByteCount; ++byte) {
        const QString code(QChar(static_cast<char16_t>(byte)));
        const QString decoded = FromUtf16(nox::ruler::FromTcvn3(code.toStdU16String()));
        if (decoded.size() != 1) {
            wrong << QStringLiteral("%1 decodes to %2 characters")
                         .arg(byte, 2, 16)
                         .arg(decoded.size());
            continue;
        }
        // The codec's answer for a byte without a letter is U+FFFD. For such a byte the glyph
        // wanted is the one DejaVu Sans has for the code itself.
        const bool hasLetter = decoded != QStringLiteral("\uFFFD");
        const QList<quint32> expected = sansRaw.glyphIndexesForString(hasLetter ? decoded : code);
        const QList<quint32> shown = tcvn3Raw.glyphIndexesForString(code);
        if (shown != expected)
            wrong << QStringLiteral("%1 -> U+%2")
                         .arg(byte, 2, 16)
                         .arg(decoded.front().unicode(), 4, 16);
        if (byte >= kFirstMovedCode
            && tcvn3Raw.glyphIndexesForString(nox::qt::Tcvn3DrawingText(code)) != shown)
            wrong << QStringLiteral("drawing code of %1").arg(byte, 2, 16);
        // Counts only bytes whose letter differs from the code and has a glyph in DejaVu Sans,
        // which leaves out ASCII. value(0) gives 0 for an empty list, where front() would not be
        // allowed.
        if (hasLetter && decoded != code && expected.value(0) != 0)
            ++vietnameseLetters;
    }
    QCOMPARE(wrong, QStringList());
    // 7 capitals, 7 small letters with a mark but no tone, and 59 of the 60
    // toned small letters: "ý" keeps its Latin-1 code 0xFD.
    constexpr int kMovedVietnameseLetters = 73;
    // Without this count, a codec that returned its input unchanged would agree with a font that
    // moved nothing, and the list of wrong codes would stay empty.
    QCOMPARE(vietnameseLetters, kMovedVietnameseLetters);
}

void FontsTest::drawingTextMovesTheHighCodes_data()
{
    QTest::addColumn<QString>("tcvn3");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii") << QStringLiteral("Ban 52.2cm ~") << QStringLiteral("Ban 52.2cm ~");
    QTest::newRow("last ascii") << QStringLiteral("\u007F") << QStringLiteral("\u007F");
    QTest::newRow("first and last code")
        << QStringLiteral("\u0080\u00FF") << QStringLiteral("\uF080\uF0FF");
    // 0xAD is "ư" in TCVN3 but the soft hyphen in Unicode, which a text layout may leave undrawn.
    // Moved to U+F0AD, it is a private-use character like the others.
    QTest::newRow("thuoc") << QStringLiteral("Th\u00AD\u00EDc")
                           << QStringLiteral("Th\uF0AD\uF0EDc");
    // Only 0x80 to 0xFF move, so text that has been moved already passes through unchanged.
    QTest::newRow("beyond latin-1 kept")
        << QStringLiteral("\u0100\uF0AD") << QStringLiteral("\u0100\uF0AD");
}

void FontsTest::drawingTextMovesTheHighCodes()
{
    QFETCH(QString, tcvn3);
    QFETCH(QString, drawn);
    QCOMPARE(nox::qt::Tcvn3DrawingText(tcvn3), drawn);
}

void FontsTest::textsReadTheSame_data()
{
    // Each text needs at least one letter that TCVN3 codes differently from Unicode, since the
    // test requires the two strings to differ. In "Quý nhân" that letter is "â", as "ý" keeps its
    // code.
    QTest::addColumn<QString>("unicode");
    QTest::newRow("caption") << QStringLiteral(
        "Thước Lỗ Ban 52.2cm: Khoảng thông thủy (cửa, cửa sổ,...)");
    QTest::newRow("palace") << QStringLiteral("Quý nhân");
    QTest::newRow("exception") << QStringLiteral("án thành");
    QTest::newRow("capital D stroke") << QStringLiteral("Đinh");
    QTest::newRow("u horn") << QStringLiteral("Hưng Vượng Trường Bệnh Tửu thục");
    // Kerning narrows pairs such as "AV", so a font with the right outlines but without their
    // kerning would come out at another width.
    QTest::newRow("kerned pairs") << QStringLiteral("AV Tọ Tư Vư Yê ưv");
    QTest::newRow("capitals") << QStringLiteral("Ă Â Ê Ô Ơ Ư Đ");
    QTest::newRow("small letters")
        << QStringLiteral("aàảãáạ ăằẳẵắặ âầẩẫấậ đ eèẻẽéẹ êềểễếệ iìỉĩíị oòỏõóọ ôồổỗốộ ơờởỡớợ "
                          "uùủũúụ ưừửữứự yỳỷỹýỵ");
}

// Shaped as the view draws it: the same glyphs, and the same width, as the
// Unicode text in DejaVu Sans.
void FontsTest::textsReadTheSame()
{
    QFETCH(QString, unicode);
    const QString tcvn3 = Tcvn3Of(unicode);
    QCOMPARE(tcvn3.size(), unicode.size());
    QVERIFY(tcvn3 != unicode);
    constexpr qreal kPointSize = 12.0;
    const QFont tcvn3Font = nox::qt::ScriptFont(nox::ruler::kTcvn3, kPointSize);
    const QFont sansFont = nox::qt::ScriptFont(nox::ruler::kUnicode, kPointSize);
    // What is shaped is the moved text, not the TCVN3 codes as stored, because the view draws it
    // that way.
    const QString drawn = nox::qt::Tcvn3DrawingText(tcvn3);
    QCOMPARE(ShapedGlyphs(drawn, tcvn3Font), ShapedGlyphs(unicode, sansFont));
    // QCOMPARE allows floating-point numbers a tiny relative difference, so the widths need not
    // match to the last bit.
    QCOMPARE(QFontMetricsF(tcvn3Font).horizontalAdvance(drawn),
             QFontMetricsF(sansFont).horizontalAdvance(unicode));
}

void FontsTest::asciiMeasuresTheSame_data()
{
    QTest::addColumn<qreal>("pointSize");
    QTest::newRow("8 pt") << 8.0;
    QTest::newRow("9.75 pt") << 9.75;
    QTest::newRow("12 pt") << 12.0;
    QTest::newRow("24 pt") << 24.0;
}

void FontsTest::asciiMeasuresTheSame()
{
    QFETCH(qreal, pointSize);
    QString ascii;
    for (char16_t c = u' '; c <= u'~'; ++c)
        ascii += QChar(c);
    const QFontMetricsF tcvn3(nox::qt::ScriptFont(nox::ruler::kTcvn3, pointSize));
    const QFontMetricsF sans(nox::qt::ScriptFont(nox::ruler::kUnicode, pointSize));
    QCOMPARE(tcvn3.horizontalAdvance(ascii), sans.horizontalAdvance(ascii));
    QCOMPARE(tcvn3.horizontalAdvance(QStringLiteral("52.2 cm")),
             sans.horizontalAdvance(QStringLiteral("52.2 cm")));
    // Line spacing comes from the font's own vertical metrics, not from its glyphs, so equal
    // widths say nothing about it.
    QCOMPARE(tcvn3.ascent(), sans.ascent());
    QCOMPARE(tcvn3.descent(), sans.descent());
    QCOMPARE(tcvn3.height(), sans.height());
}

// The main made here creates the GUI application object before the tests run; Qt's font database
// needs one.
QTEST_MAIN(FontsTest)
#include "test_fonts.moc"

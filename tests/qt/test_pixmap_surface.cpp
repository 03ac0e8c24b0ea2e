// The QPainter surface of the ruler view and the widget that shows it.
#include <QImage>
#include <QtTest>
#include <string>

#include "qt/Fonts.h"
#include "qt/PixmapSurface.h"
#include "qt/RulerBox.h"

using nox::qt::PixmapSurface;

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr QSize kViewPixels{920, 409};
constexpr QSize kSmallPixels{100, 50};
constexpr int kFontPixels = 12;

QFont ViewFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kFontPixels);
    return font;
}

// Columns of one image row that have exactly this colour.
QList<int> ColumnsOf(const QImage& image, int row, QRgb colour)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, row) & RGB_MASK) == (colour & RGB_MASK)) {
            columns.append(x);
        }
    }
    return columns;
}

bool Contiguous(const QList<int>& columns)
{
    return !columns.isEmpty() && columns.back() - columns.front() + 1 == columns.size();
}

// The rows, as a half-open range, that hold anything but white.
std::pair<int, int> InkedRows(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) != (qRgb(255, 255, 255) & RGB_MASK)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last + 1};
}

}  // namespace

class TestPixmapSurface : public QObject {
    Q_OBJECT

private slots:
    void size_data();
    void size();
    void lineWidth_data();
    void lineWidth();
    void textStandsBelowItsPosition_data();
    void textStandsBelowItsPosition();
    void measuresManyTexts();
    void tcvn3TextIsDrawnInFull();
    void clearMakesWhite();
    void rulerBoxShowsTheDrawing();
};

void TestPixmapSurface::size_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal{1};
    QTest::newRow("ratio 2") << qreal{2};
}

void TestPixmapSurface::size()
{
    QFETCH(qreal, ratio);
    PixmapSurface surface(kTwipsPerPixel);
    surface.Resize(kViewPixels, ratio);
    // The designed view: 13800 x 6135 twips whatever the screen's ratio.
    QCOMPARE(surface.Width(), 13800.0);
    QCOMPARE(surface.Height(), 6135.0);
    const QPixmap& pixmap = surface.Pixmap();
    QCOMPARE(pixmap.size(), kViewPixels * ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
}

void TestPixmapSurface::lineWidth_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("devicePixels");
    QTest::newRow("1 px at ratio 1") << qreal{1} << 1 << 1;
    QTest::newRow("2 px at ratio 1") << qreal{1} << 2 << 2;
    QTest::newRow("1 px at ratio 2") << qreal{2} << 1 << 2;
    QTest::newRow("2 px at ratio 2") << qreal{2} << 2 << 4;
}

void TestPixmapSurface::lineWidth()
{
    QFETCH(qreal, ratio);
    QFETCH(int, pen);
    QFETCH(int, devicePixels);
    constexpr double kLineXTwips = 600;  // 40 px
    PixmapSurface surface(kTwipsPerPixel);
    surface.Resize(kSmallPixels, ratio);
    surface.Clear();
    surface.SetPenWidth(pen);
    surface.Line(kLineXTwips, 0, kLineXTwips, surface.Height(), nox::window::kRed);

    const QImage image = surface.Pixmap().toImage();
    const QList<int> red = ColumnsOf(image, image.height() / 2, qRgb(255, 0, 0));
    // Sharp: exactly the pen's width in device pixels, in full colour, at the line.
    QCOMPARE(red.size(), devicePixels);
    QVERIFY(Contiguous(red));
    QVERIFY(std::abs(red.front() - 40 * ratio) <= devicePixels);
    QCOMPARE(surface.PenWidth(), pen);
}

void TestPixmapSurface::textStandsBelowItsPosition_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal{1};
    QTest::newRow("ratio 2") << qreal{2};
}

void TestPixmapSurface::textStandsBelowItsPosition()
{
    QFETCH(qreal, ratio);
    constexpr double kTopTwips = 150;  // 10 px
    PixmapSurface surface(kTwipsPerPixel);
    surface.Resize(kSmallPixels, ratio);
    surface.SetFont(ViewFont());
    surface.Clear();
    surface.SetTextColour(nox::window::kBlue);
    surface.SetTextPosition(0, kTopTwips);
    surface.DrawText(u"Tg");

    const QFontMetricsF metrics(ViewFont());
    QCOMPARE(surface.TextHeight(u"T"), metrics.height() * kTwipsPerPixel);
    QCOMPARE(surface.TextWidth(u"Tg"),
             metrics.horizontalAdvance(QStringLiteral("Tg")) * kTwipsPerPixel);

    // The text position is the top-left corner: the ink lies within one line
    // height below it, not above it as it would at a baseline.
    const QImage image = surface.Pixmap().toImage();
    const auto [first, end] = InkedRows(image);
    const double top = 10 * ratio;
    const double bottom = (10 + metrics.height()) * ratio;
    QVERIFY2(first >= top && end <= bottom + 1,
             qPrintable(QStringLiteral("ink in rows %1 to %2").arg(first).arg(end)));
    QVERIFY(end - first > metrics.ascent() * ratio / 2);
}

void TestPixmapSurface::measuresManyTexts()
{
    // A whole sweep of the range writes thousands of different numbers; the
    // measures stay those of the font however many texts went before.
    PixmapSurface surface(kTwipsPerPixel);
    surface.Resize(kSmallPixels, 1);
    surface.SetFont(ViewFont());
    const QFontMetricsF metrics(ViewFont());
    for (int number = 0; number <= 20000; number += 1) {
        const QString digits = QString::number(number);
        QCOMPARE(surface.TextWidth(digits.toStdU16String()),
                 metrics.horizontalAdvance(digits) * kTwipsPerPixel);
    }
    QFont larger = ViewFont();
    larger.setPixelSize(2 * kFontPixels);
    surface.SetFont(larger);
    QCOMPARE(surface.TextWidth(u"0"),
             QFontMetricsF(larger).horizontalAdvance(QStringLiteral("0")) * kTwipsPerPixel);
}

void TestPixmapSurface::tcvn3TextIsDrawnInFull()
{
    // 0xAD, the TCVN3 code of "ư", is a soft hyphen to Qt, which never draws it.
    const std::u16string tcvn3(1, char16_t{0xAD});
    nox::qt::LoadFonts();
    PixmapSurface surface(kTwipsPerPixel);
    surface.Resize(kSmallPixels, 1);
    surface.SetFont(nox::qt::ScriptFont(nox::ruler::kTcvn3, kFontPixels));
    surface.Clear();
    surface.SetTextPosition(0, 0);
    surface.DrawText(tcvn3);
    QVERIFY(surface.TextWidth(tcvn3) > 0);
    QVERIFY(InkedRows(surface.Pixmap().toImage()).first >= 0);
}

void TestPixmapSurface::clearMakesWhite()
{
    PixmapSurface surface(kTwipsPerPixel);
    surface.Resize(kSmallPixels, 2);
    surface.SetPenWidth(2);
    surface.Line(0, 300, surface.Width(), 300, nox::window::kBlack);
    surface.Clear();
    const auto [first, end] = InkedRows(surface.Pixmap().toImage());
    QCOMPARE(first, -1);
    QCOMPARE(end, 0);
}

void TestPixmapSurface::rulerBoxShowsTheDrawing()
{
    nox::qt::RulerBox box;
    box.SetTwipsPerPixel(kTwipsPerPixel);
    box.resize(kSmallPixels);
    // Drawn before the widget is ever shown: the surface follows the widget's size.
    nox::qt::PixmapSurface& surface = box.Surface();
    QCOMPARE(surface.Width(), kSmallPixels.width() * kTwipsPerPixel);
    surface.Clear();
    surface.SetPenWidth(1);
    surface.Line(600, 0, 600, surface.Height(), nox::window::kBlue);

    const QImage shown = box.grab().toImage();
    const QList<int> blue = ColumnsOf(shown, shown.height() / 2, qRgb(0, 0, 255));
    QCOMPARE(blue.size(), static_cast<int>(box.devicePixelRatioF()));
    QVERIFY(std::abs(blue.front() - 40 * box.devicePixelRatioF()) <= 1);
}

QTEST_MAIN(TestPixmapSurface)
#include "test_pixmap_surface.moc"

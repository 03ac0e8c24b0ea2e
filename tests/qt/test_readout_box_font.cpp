// The read-out boxes' font against the plain rule it follows: the first size,
// from the designed one down a step at a time, at which the widest read-out
// fits the box.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/QtText.h"
#include "qt/ReadoutBoxFont.h"
#include "window/ReadoutBoxPoints.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::window;

namespace {

QString Widest() { return ToQString(WidestReadout(LocaleDecimalMark())); }

qreal FirstFittingPoints(int boxWidthPixels)
{
    const QString widest = Widest();
    QFont font(SansFontFamily());
    font.setBold(true);
    qreal points = kReadoutBoxPoints;
    for (; points - kReadoutBoxPointsStep > kSmallestReadoutBoxPoints;
         points -= kReadoutBoxPointsStep) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(widest) + kReadoutBoxMarginPixels
            <= boxWidthPixels)
            break;
    }
    return points;
}

}  // namespace

class ReadoutBoxFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }

    // From boxes too narrow for any size to boxes wider than the designed
    // size needs, a pixel at a time.
    void isTheFirstSizeThatFits()
    {
        const QString widest = Widest();
        QFont designed(SansFontFamily());
        designed.setBold(true);
        designed.setPointSizeF(kReadoutBoxPoints);
        const int designedWidth =
            QFontMetrics(designed).horizontalAdvance(widest) + kReadoutBoxMarginPixels;
        for (int width = 0; width <= designedWidth + 2; ++width) {
            const QFont font = ReadoutBoxFont(width);
            QVERIFY(font.bold());
            QCOMPARE(font.family(), SansFontFamily());
            QVERIFY2(qFuzzyCompare(font.pointSizeF(), FirstFittingPoints(width)),
                     qPrintable(QStringLiteral("%1 px: %2 pt, expected %3")
                                    .arg(width)
                                    .arg(font.pointSizeF())
                                    .arg(FirstFittingPoints(width))));
        }
        QCOMPARE(ReadoutBoxFont(0).pointSizeF(), kSmallestReadoutBoxPoints + kReadoutBoxPointsStep);
        QCOMPARE(ReadoutBoxFont(designedWidth).pointSizeF(), kReadoutBoxPoints);
    }
};

QTEST_MAIN(ReadoutBoxFontTest)
#include "test_readout_box_font.moc"

// The program icon embedded for the windows, and the tip file shipped beside
// the program.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "qt/ProgramIcon.h"

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void iconHasEverySize_data();
    void iconHasEverySize();
    void tipFileHoldsOneAsciiTipPerCrLfLine();
};

void DesktopTest::iconHasEverySize_data()
{
    QTest::addColumn<int>("sizePx");
    for (const int size : {16, 32, 48, 64, 128})
        QTest::addRow("%d px", size) << size;
}

void DesktopTest::iconHasEverySize()
{
    QFETCH(int, sizePx);
    const QIcon icon = nox::qt::ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(sizePx, sizePx)));
    const QImage image = icon.pixmap(QSize(sizePx, sizePx)).toImage();
    QCOMPARE(image.size(), QSize(sizePx, sizePx));
    // The red marker runs down the middle at every size; the corners stay clear.
    const QColor middle = image.pixelColor(sizePx / 2, sizePx / 2);
    QVERIFY2(middle.red() > 2 * middle.green() && middle.alpha() == 255,
             qPrintable(middle.name(QColor::HexArgb)));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void DesktopTest::tipFileHoldsOneAsciiTipPerCrLfLine()
{
    QFile file(QStringLiteral(NOX_TIP_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char c : text)
        QVERIFY2((c >= ' ' && c <= '~') || c == '\r' || c == '\n', "plain ASCII only");
    QVERIFY(text.endsWith("\r\n"));
    const QStringList tips = QString::fromLatin1(text.chopped(2)).split(QStringLiteral("\r\n"));
    constexpr int kFewestTips = 6;
    constexpr int kMostTips = 10;
    QVERIFY(tips.size() >= kFewestTips && tips.size() <= kMostTips);
    for (const QString& tip : tips) {
        // A lone CR or LF would split or join tips in the reader.
        QVERIFY2(!tip.isEmpty() && !tip.contains(u'\r') && !tip.contains(u'\n'), qPrintable(tip));
    }
}

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"

// Typing a dimension into tbDim and confirming it, at the designed window
// width (a view of 13800 twips) with a private settings hive.
#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "test_main_fixture.h"

using namespace nox;
using namespace nox::test;

namespace {

constexpr int kFarScroll = 5000;  // the view at 5 m, far from what is typed
const QString kFar = QStringLiteral("far");

}  // namespace

class TestMainDimension : public QObject {
    Q_OBJECT

private slots:
    void init() { hive = std::make_unique<PrivateHive>(); }
    void cleanup()
    {
        hive.reset();
        QLocale::setDefault(startLocale);
    }

    void enterPutsTheDimensionUnderTheMarker_data();
    void enterPutsTheDimensionUnderTheMarker();
    void leavingTheBoxConfirmsBeforeTheClickActs();
    void typingReplacesTheShownPosition();

private:
    std::unique_ptr<PrivateHive> hive;
    const QLocale startLocale;
};

void TestMainDimension::enterPutsTheDimensionUnderTheMarker_data()
{
    // start: "0" or "far"; a rejected input leaves origin, scroll bar and the
    // typed text as they were (the typed text is then the expected box).
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("origin");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("leftEnd");
    QTest::addColumn<QString>("rightEnd");

    const double far = kFarScroll * 100.0;
    QTest::newRow("81") << "en" << kFar << "81" << 74400.0 << 744 << "81.0" << "74.4" << "87.7";
    QTest::newRow("7, just above half the view") << "en" << kFar << "7" << 400.0 << 4 << "7.0"
                                                  << "0.4" << "13.7";
    QTest::newRow("6.9, half the view") << "en" << kFar << "6.9" << far << kFarScroll << "6.9"
                                        << "500.0" << "513.3";
    QTest::newRow("5") << "en" << kFar << "5" << far << kFarScroll << "5" << "500.0" << "513.3";
    QTest::newRow("negative") << "en" << kFar << "-120" << far << kFarScroll << "-120" << "500.0"
                              << "513.3";
    QTest::newRow("52.25, a tie to the even 522 mm")
        << "en" << kFar << "52.25" << 45600.0 << 456 << "52.2" << "45.6" << "58.9";
    QTest::newRow("52.75, a tie to the even 528 mm")
        << "en" << kFar << "52.75" << 46200.0 << 462 << "52.8" << "46.2" << "59.5";
    QTest::newRow("1506.6, the end of the range")
        << "en" << kFar << "1506.6" << 1500000.0 << 15000 << "1506.6" << "1500.0" << "1513.3";
    QTest::newRow("1600 wraps once") << "en" << kFar << "1600" << 93400.0 << 934 << "100.0"
                                     << "93.4" << "106.7";
    QTest::newRow("3100, beyond the scroll bar") << "en" << kFar << "3100" << far << kFarScroll
                                                 << "3100" << "500.0" << "513.3";
    QTest::newRow("3276.8, beyond 16 bits") << "en" << kFar << "3276.8" << far << kFarScroll
                                            << "3276.8" << "500.0" << "513.3";
    QTest::newRow("3276.7, the largest, beyond the scroll bar")
        << "en" << kFar << "3276.7" << far << kFarScroll << "3276.7" << "500.0" << "513.3";
    QTest::newRow("letters") << "en" << kFar << "abc" << far << kFarScroll << "abc" << "500.0"
                             << "513.3";
    QTest::newRow("empty") << "en" << kFar << "" << far << kFarScroll << "" << "500.0" << "513.3";
    QTest::newRow("81 cm is no number") << "en" << kFar << "81 cm" << far << kFarScroll << "81 cm"
                                        << "500.0" << "513.3";
    QTest::newRow("81,5 in a comma locale")
        << "de" << kFar << "81,5" << 74900.0 << 749 << "81,5" << "74,9" << "88,2";
    QTest::newRow("81.5 with a comma locale is no dimension of 81.5 cm")
        << "de" << kFar << "81.5" << far << kFarScroll << "81.5" << "500,0" << "513,3";
    QTest::newRow("the value shown") << "en" << kFar << "506.6" << far << kFarScroll << "506.6"
                                     << "500.0" << "513.3";
}

void TestMainDimension::enterPutsTheDimensionUnderTheMarker()
{
    QFETCH(QString, locale);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(double, origin);
    QFETCH(int, scroll);
    QFETCH(QString, box);
    QFETCH(QString, leftEnd);
    QFETCH(QString, rightEnd);
    QLocale::setDefault(QLocale(locale));
    auto main = ShownMain();
    if (start == kFar)
        HScroll(*main)->setValue(kFarScroll);
    const QString shownBefore = TbDim(*main)->text();

    QSignalSpy redraws(HScroll(*main), &QScrollBar::valueChanged);
    TbDim(*main)->setText(typed);
    QTest::keyClick(TbDim(*main), Qt::Key_Return);

    QCOMPARE(main->ViewOrigin(), origin);
    QCOMPARE(HScroll(*main)->value(), scroll);
    QCOMPARE(TbDim(*main)->text(), box);
    QCOMPARE(TbDim0(*main)->text(), leftEnd);
    QCOMPARE(TbDim1(*main)->text(), rightEnd);
    if (scroll == kFarScroll)
        QCOMPARE(redraws.count(), 0);
    if (typed == shownBefore)
        QCOMPARE(redraws.count(), 0);
}

void TestMainDimension::leavingTheBoxConfirmsBeforeTheClickActs()
{
    auto main = ShownMain();
    double originWhenTheOptionActs = -1;
    connect(Option(*main, 1), &QRadioButton::toggled, main.get(), [&](bool checked) {
        if (checked)
            originWhenTheOptionActs = main->ViewOrigin();
    });
    TbDim(*main)->setFocus();
    TbDim(*main)->setText(QStringLiteral("81"));
    QTest::mouseClick(Option(*main, 1), Qt::LeftButton);

    QCOMPARE(originWhenTheOptionActs, 74400.0);
    QCOMPARE(main->SelectedScript(), ruler::kUnicode);
    QCOMPARE(HScroll(*main)->value(), 744);
    QCOMPARE(TbDim(*main)->text(), QStringLiteral("81.0"));
}

// At start and after each Enter the box's text is selected, so a user who
// types a dimension replaces the position shown instead of appending to it.
void TestMainDimension::typingReplacesTheShownPosition()
{
    auto main = ShownMain();
    QLineEdit* box = TbDim(*main);
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClicks(box, QStringLiteral("81"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(main->ViewOrigin(), 74400.0);

    QTest::keyClicks(box, QStringLiteral("120"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(main->ViewOrigin(), 113400.0);
    QCOMPARE(box->text(), QStringLiteral("120.0"));
}

QTEST_MAIN(TestMainDimension)
#include "test_main_dimension.moc"

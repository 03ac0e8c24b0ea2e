// Typing a dimension into tbDim and confirming it, at the designed window
// width (a view of 13800 twips) with a private settings hive.
#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "qt/Fonts.h"
#include "tests/qt/test_main_fixture.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

constexpr int kFarScroll = 5000;  // the view at 5 m, far from what is typed
const QString kFar = QStringLiteral("far");

}  // namespace

class TestMainDimension : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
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
    // typed text as they were (the typed text is then the expected box). Where
    // each text puts the view is the layer's (tests/window/DimensionTextTest);
    // these rows check that Enter moves the scroll bar and redraws, or not.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("origin");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("leftEnd");
    QTest::addColumn<QString>("rightEnd");

    const double far = kFarScroll * 100.0;
    QTest::newRow("81") << "en" << kFar << "81" << 74400.0 << 744 << "81.0"
                        << "74.4"
                        << "87.7";
    QTest::newRow("negative") << "en" << kFar << "-120" << far << kFarScroll << "-120"
                              << "500.0"
                              << "513.3";
    QTest::newRow("1600 wraps once") << "en" << kFar << "1600" << 93400.0 << 934 << "100.0"
                                     << "93.4"
                                     << "106.7";
    QTest::newRow("81,5 in a comma locale") << "de" << kFar << "81,5" << 74900.0 << 749 << "81,5"
                                            << "74,9"
                                            << "88,2";
    QTest::newRow("81.5 in a comma locale") << "de" << kFar << "81.5" << 74900.0 << 749 << "81,5"
                                            << "74,9"
                                            << "88,2";
    QTest::newRow("81,5 in a point locale") << "en" << kFar << "81,5" << 74900.0 << 749 << "81.5"
                                            << "74.9"
                                            << "88.2";
    QTest::newRow("grouped thousands change nothing")
        << "de" << kFar << "1.000,5" << far << kFarScroll << "1.000,5"
        << "500,0"
        << "513,3";
    QTest::newRow("two marks change nothing")
        << "en" << kFar << "8.1.5" << far << kFarScroll << "8.1.5"
        << "500.0"
        << "513.3";
    QTest::newRow("the value shown") << "en" << kFar << "506.6" << far << kFarScroll << "506.6"
                                     << "500.0"
                                     << "513.3";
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

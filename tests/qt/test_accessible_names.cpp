// What a screen reader is given in the TCVN3 script: every accessible name and
// description of every widget of the program is plain Unicode, never the
// private-use codes through which TCVN3 texts are drawn.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "config/NoxConfig.h"
#include "qt/frmAbout.h"
#include "tests/qt/test_main_fixture.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

const QString kUnicodeCaption = QStringLiteral("Nox - Tra thước Lỗ Ban");

bool HasDrawingCodes(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

QString AccessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(which) : QString();
}

QString NameOf(QWidget* widget) { return AccessibleText(widget, QAccessible::Name); }

frmAbout* AboutDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<frmAbout*>(widget))
            return about;
    }
    qFatal("no About dialog");
}

QLabel* AboutLabel(const char* name)
{
    return AboutDialog()->findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void init() { hive = std::make_unique<PrivateHive>(); }
    void cleanup() { hive.reset(); }

    void plainUnicodeInTheTcvn3Script_data();
    void plainUnicodeInTheTcvn3Script();

private:
    std::unique_ptr<PrivateHive> hive;
};

void TestAccessibleNames::plainUnicodeInTheTcvn3Script_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("started in TCVN3") << true;
    QTest::newRow("switched to TCVN3") << false;
}

void TestAccessibleNames::plainUnicodeInTheTcvn3Script()
{
    QFETCH(bool, stored);
    if (stored)
        PrivateHive::Store("Language", ruler::kTcvn3);
    auto main = ShownMain();
    if (!stored)
        QTest::mouseClick(Option(*main, ruler::kTcvn3), Qt::LeftButton);
    QCOMPARE(main->SelectedScript(), ruler::kTcvn3);

    for (QWidget* widget : QApplication::allWidgets()) {
        for (const QAccessible::Text which : {QAccessible::Name, QAccessible::Description}) {
            const QString text = AccessibleText(widget, which);
            QVERIFY2(!HasDrawingCodes(text),
                     qPrintable(widget->objectName() + QStringLiteral(" (")
                                + QString::fromLatin1(widget->metaObject()->className())
                                + QStringLiteral("): ") + text));
        }
    }

    QCOMPARE(NameOf(main.get()), kUnicodeCaption);
    QCOMPARE(NameOf(Option(*main, 0)), QStringLiteral("No accents"));
    QCOMPARE(NameOf(TbDim(*main)), QStringLiteral("Dimension in cm"));
    // The About dialog's TCVN3 labels, made at the first activation.
    const QString address = QString::fromUtf8(config::AuthorPageAddress);
    QCOMPARE(NameOf(AboutLabel("lblDisclaimer")),
             QStringLiteral("Bạn sẽ được chuyển đến ") + address + QStringLiteral(" trong vòng"));
    QVERIFY(
        NameOf(AboutLabel("lblDescription"))
            .contains(QStringLiteral("Phần mềm tra thước Lỗ Ban giúp tra nhanh các kích thước")));
    // Its title copies the window caption of the moment it was made.
    const QString titleCaption =
        stored ? kUnicodeCaption : QStringLiteral("Nox - Tra thuoc Lo Ban");
    QVERIFY(NameOf(AboutLabel("lblTitle")).startsWith(titleCaption + QStringLiteral("\r\n")));
    QCOMPARE(NameOf(AboutDialog()), QStringLiteral("About ") + titleCaption);
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"

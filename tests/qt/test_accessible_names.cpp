// What a screen reader is given in the TCVN3 script: every accessible name and
// description of every widget of the program is plain Unicode, never the
// private-use codes through which TCVN3 texts are drawn.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "config/NoxConfig.h"
#include "qt/Fonts.h"
#include "qt/frmAbout.h"
#include "tests/qt/test_main_fixture.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

// Selects the TCVN3 script in a real main window, reads what the accessibility interfaces report
// and fails on private-use characters. One test sweeps the application's live widgets, reaching
// the script by a stored setting or by a click, then compares chosen names with exact Unicode
// texts. The other opens the size sheet through its menu item and walks accessible trees. init()
// makes a private hive, which must exist before Store() writes to it and ShownMain() builds the
// window.
const QString kUnicodeCaption = QStringLiteral("Nox - Tra thước Lỗ Ban");

bool HasDrawingCodes(const QString& text)
{
    // Both ends of the range count, so U+E000 and U+F8FF are hits while ả, U+1EA3, is not. An
    // empty text gives false, so a widget without a name passes.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

QString AccessibleText(QWidget* widget, QAccessible::Text which)
{
    // Qt owns the interface, so it must not be deleted here. Without one the result is empty,
    // which the drawing-code check accepts but a comparison with an exact name does not.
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
    // qFatal() ends the program, so callers get no null pointer.
    qFatal("no About dialog");
}

// What a screen reader finds in drawing codes anywhere under an accessible
// object: menu items, header cells and list lines too, which are no widgets.
void DrawingCodesUnder(QAccessibleInterface* accessible, QStringList& heard, int depth = 0)
{
    // child() can return null, so the guard serves children as well as the root. Depths 0 to 8 are
    // read, which bounds the recursion; anything deeper adds nothing.
    if (accessible == nullptr || depth > 8)
        return;
    for (const QAccessible::Text which : {QAccessible::Name, QAccessible::Description}) {
        const QString text = accessible->text(which);
        if (HasDrawingCodes(text))
            heard << QString::number(accessible->role()) + QStringLiteral(": ") + text;
    }
    for (int i = 0; i < accessible->childCount(); ++i)
        DrawingCodesUnder(accessible->child(i), heard, depth + 1);
}

QLabel* AboutLabel(const char* name)
{
    return AboutDialog()->findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void init() { hive = std::make_unique<PrivateHive>(); }
    // QtTest runs cleanup() even after a failed check has left the test early, so the former
    // XDG_CONFIG_HOME still comes back.
    void cleanup() { hive.reset(); }

    void plainUnicodeInTheTcvn3Script_data();
    void plainUnicodeInTheTcvn3Script();
    void theSheetsMenuItemAndWindowInPlainUnicode();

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
    // The setting has to be stored before ShownMain(), because this row never clicks the option.
    if (stored)
        PrivateHive::Store("Language", ruler::kTcvn3);
    auto main = ShownMain();
    if (!stored)
        QTest::mouseClick(Option(*main, ruler::kTcvn3), Qt::LeftButton);
    // Without this check the sweep below could pass simply because another script was selected.
    QCOMPARE(main->SelectedScript(), ruler::kTcvn3);

    // allWidgets() also holds hidden widgets and those of other windows, so the About dialog is
    // swept without being opened.
    for (QWidget* widget : QApplication::allWidgets()) {
        for (const QAccessible::Text which : {QAccessible::Name, QAccessible::Description}) {
            const QString text = AccessibleText(widget, which);
            QVERIFY2(!HasDrawingCodes(text),
                     qPrintable(widget->objectName() + QStringLiteral(" (")
                                + QString::fromLatin1(widget->metaObject()->className())
                                + QStringLiteral("): ") + text));
        }
    }

    // The sweep accepts empty names, so these comparisons prove that real texts are given.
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

// The menu item of the size sheet, and every part of the sheet window and its
// item dialog, lines and headings included.
void TestAccessibleNames::theSheetsMenuItemAndWindowInPlainUnicode()
{
    PrivateHive::Store("Language", ruler::kTcvn3);
    auto main = ShownMain();
    auto* item = main->findChild<QAction*>(QStringLiteral("mnSheet"));
    QVERIFY(item != nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(main->menuBar());
    QVERIFY(bar != nullptr);
    // The accessible children are taken to be in the order of the bar's actions. An action that is
    // not directly on the bar gives -1, which the next check stops before child() is called.
    const int index = int(main->menuBar()->actions().indexOf(item));
    QVERIFY(index >= 0 && index < bar->childCount());
    QAccessibleInterface* menuItem = bar->child(index);
    QVERIFY(menuItem != nullptr);
    QCOMPARE(menuItem->text(QAccessible::Name), QStringLiteral("Bảng kích thước"));
    QCOMPARE(menuItem->role(), QAccessible::MenuItem);
    QVERIFY(menuItem->actionInterface() != nullptr);
    QVERIFY(menuItem->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // Pressed as a screen reader does, it opens the sheet.
    menuItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // No wait comes before this, so the press must have opened the window by the time doAction()
    // returns.
    auto* sheet = main->findChild<QWidget*>(QStringLiteral("sheetWindow"));
    QVERIFY(sheet != nullptr && sheet->isVisible());
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    // The walks add to one list that is checked at the end, so a failure shows their hits
    // together.
    QStringList heard;
    DrawingCodesUnder(QAccessible::queryAccessibleInterface(main->menuBar()), heard);
    DrawingCodesUnder(QAccessible::queryAccessibleInterface(sheet), heard);
    auto* dialog = sheet->findChild<QDialog*>(QStringLiteral("sheetItemDialog"));
    // The click has returned with the dialog still open, so the dialog must not block in exec(),
    // or the lines that fill it would not be reached.
    QVERIFY(dialog != nullptr && dialog->isVisible());
    DrawingCodesUnder(QAccessible::queryAccessibleInterface(dialog), heard);
    // Title bars have the system font, which has no TCVN3 letters.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Hạng mục"));
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("lengthBox0"))->setValue(810);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("lengthBox1"))->setValue(2120);
    dialog->accept();
    QCOMPARE(sheet->findChild<QTreeView*>(QStringLiteral("sheetTree"))->model()->rowCount(), 1);
    QCOMPARE(sheet->windowTitle(), QStringLiteral("*Bảng kích thước"));
    // The sheet is walked again because its tree now has a line, which the first walk could not
    // meet.
    DrawingCodesUnder(QAccessible::queryAccessibleInterface(sheet), heard);
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"

// The size sheet window: items added, changed, removed and moved through its
// buttons and its item dialog; the verdicts in their colours; the summary;
// the main window's script; a chosen dimension under the main window's
// marker; and the question before unsaved changes are dropped.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <vector>

#include "drawing/VerdictLook.h"
#include "qt/BgrColour.h"
#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/MarkerReading.h"
#include "qt/QtText.h"
#include "qt/SheetItemDialog.h"
#include "qt/SheetWindow.h"
#include "ruler/FixedScript.h"
#include "ruler/ScriptCodec.h"
#include "sheet/SheetFile.h"
#include "sheet/SheetTexts.h"
#include "tests/qt/ControlLookup.h"
#include "tests/qt/FileDialogAnswer.h"
#include "tests/qt/test_main_fixture.h"
#include "window/MarkerReading.h"
#include "window/StoredSettings.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

// How far the marker stands right of the view's left edge, in millimetres. To bring a length under
// the marker, the view must start that much before it: 2120 needs a start at 2054.
constexpr double kMarkerOffsetMm = 66;  // at the designed window width

// Opens the sheet by the same menu action a user takes, then finds it among the main window's
// children. That makes the main window its owner, so the returned pointer is good as long as that
// window lives. A QVERIFY cannot stand in a function that returns a value, hence qFatal.
SheetWindow* OpenSheet(Main& main)
{
    Child<QAction>(main, "mnSheet")->trigger();
    auto* sheet = main.findChild<SheetWindow*>();
    if (sheet == nullptr || !sheet->isVisible())
        qFatal("the sheet window did not open");
    return sheet;
}

QTreeView* Tree(const SheetWindow& sheet) { return Child<QTreeView>(sheet, "sheetTree"); }

// A line of the sheet's view, read as the view reads it: an item's line at
// the top, its dimensions' lines under it.
struct Line {
    QModelIndex index;
    QVariant data(int column, int role) const { return index.siblingAtColumn(column).data(role); }
    QString text(int column) const { return data(column, Qt::DisplayRole).toString(); }
    QColor foreground(int column) const
    {
        return data(column, Qt::ForegroundRole).value<QBrush>().color();
    }
    QFont font(int column) const { return data(column, Qt::FontRole).value<QFont>(); }
    int childCount() const { return index.model()->rowCount(index); }
    Line child(int row) const { return {index.model()->index(row, 0, index)}; }
};

Line TopLine(const SheetWindow& sheet, int row) { return {Tree(sheet)->model()->index(row, 0)}; }

int TopLineCount(const SheetWindow& sheet) { return Tree(sheet)->model()->rowCount(); }

void MakeCurrent(const SheetWindow& sheet, const Line& line)
{
    Tree(sheet)->setCurrentIndex(line.index);
}

// A click that opens a message box or file dialog does not return until that is answered, so its
// answer must be queued before the call. The item dialog is different: the click returns while it
// is still open, and the test goes on to fill it in.
void Click(const SheetWindow& sheet, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(sheet, button), Qt::LeftButton);
}

// Fills the open item dialog; an empty label keeps the one it shows.
void Enter(const SheetWindow& sheet, const char* key, const std::vector<double>& lengths,
           const QString& label = {})
{
    auto* dialog = Child<SheetItemDialog>(sheet, "sheetItemDialog");
    QVERIFY(dialog->isVisible());
    auto* object = Child<QComboBox>(*dialog, "objectBox");
    object->setCurrentIndex(object->findData(QString::fromLatin1(key)));
    // Writes all the length boxes, with 0 for those not given, so that nothing stays from an
    // earlier call on the same open dialog. After {0, 2120}, the call with {810} sets the second
    // box back to 0.
    for (std::size_t i = 0; i < SheetItemDialog::kMostDimensions; ++i) {
        const std::string name = "lengthBox" + std::to_string(i);
        Child<QDoubleSpinBox>(*dialog, name.c_str())->setValue(i < lengths.size() ? lengths[i] : 0);
    }
    if (!label.isEmpty())
        Child<QLineEdit>(*dialog, "labelEdit")->setText(label);
}

// Types text over what the box holds, as the user does.
void TypeInto(const SheetWindow& sheet, const char* box, const QString& text)
{
    auto* dialog = Child<SheetItemDialog>(sheet, "sheetItemDialog");
    auto* spinBox = Child<QDoubleSpinBox>(*dialog, box);
    spinBox->selectAll();
    QTest::keyClicks(spinBox, text);
}

// Sets the default locale for one test and puts the one before it back.
class DefaultLocale {
public:
    explicit DefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    const QLocale before;
};

QPushButton* OkButton(const SheetWindow& sheet)
{
    return Child<QDialogButtonBox>(*Child<SheetItemDialog>(sheet, "sheetItemDialog"), "buttons")
        ->button(QDialogButtonBox::Ok);
}

// Goes the whole way a user goes: the add button, the dialog's fields, OK. The lengths must make
// an item the dialog accepts, since a click on a disabled OK button adds nothing.
void Add(const SheetWindow& sheet, const char* key, const std::vector<double>& lengths,
         const QString& label = {})
{
    Click(sheet, "addButton");
    Enter(sheet, key, lengths, label);
    QTest::mouseClick(OkButton(sheet), Qt::LeftButton);
}

// U+E000 to U+F8FF is Unicode's private use area, whose codes mean something in a particular font
// alone. Vietnamese letters in Unicode lie below it, such as ố at U+1ED1, so a match means text
// meant for drawing and not for reading.
bool HasDrawingCodes(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

QStringList Labels(const SheetWindow& sheet)
{
    QStringList labels;
    for (const sheet::SheetItem& item : sheet.CurrentSheet().items)
        labels << ToQString(item.label);
    return labels;
}

// The controls of window (itself included) whose accessible name or
// description carries TCVN3 drawing codes.
QStringList DrawingCodesHeard(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren goes down through all levels but leaves out the window it starts from, whose
    // own name is heard too.
    widgets << &window;
    QStringList heard;
    for (QWidget* widget : widgets) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        for (const QAccessible::Text which : {QAccessible::Name, QAccessible::Description}) {
            const QString text = accessible != nullptr ? accessible->text(which) : QString();
            // The object's name goes before the text so that a failed comparison with an empty
            // list shows which control is at fault.
            if (HasDrawingCodes(text))
                heard << widget->objectName() + QStringLiteral(": ") + text;
        }
    }
    return heard;
}

// Typed as a keyboard would, letters beyond ASCII too.
void Type(QWidget& widget, const QString& text)
{
    // The key code is 0 because the character travels in the event's text, which is what a line
    // edit inserts. sendEvent delivers at once, so the field has changed by the time this returns.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
    }
}

// Answers the closing question when it comes, with the button of that name;
// heard gets what a screen reader would hear of it in drawing codes.
void AnswerWhenAsked(const char* answer, bool* asked, QStringList* heard = nullptr)
{
    QTimer::singleShot(0, [answer, asked, heard] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The object's name is compared so that some other modal window, such as a file dialog, is
        // left alone and the wait goes on.
        if (box == nullptr || box->objectName() != QStringLiteral("unsavedQuestion")) {
            AnswerWhenAsked(answer, asked, heard);
            return;
        }
        *asked = true;
        // Read before the click, which ends the question.
        if (heard != nullptr)
            *heard = DrawingCodesHeard(*box);
        box->findChild<QPushButton*>(QString::fromLatin1(answer))->click();
    });
}

// Cancels the file dialog when it comes; described gets its title and filters.
void CancelWhenAsked(QStringList* described)
{
    QTimer::singleShot(0, [described] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            CancelWhenAsked(described);
            return;
        }
        *described = QStringList{dialog->windowTitle()} + dialog->nameFilters();
        dialog->reject();
    });
}

// Closes the message about a file that was refused, once it shows.
// said: where to keep the line told, when the test reads it.
void DismissProblem(bool* told, QString* said = nullptr)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->objectName() != QStringLiteral("sheetFileProblem")) {
        QTimer::singleShot(0, [told, said] { DismissProblem(told, said); });
        return;
    }
    *told = !box->text().isEmpty();
    if (said != nullptr)
        *said = box->text();
    box->accept();
}

}  // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void init()
    {
        hive = std::make_unique<PrivateHive>();
        PrivateHive::Store("Language", ruler::kUnicode);
        main = ShownMain();
        sheet = OpenSheet(*main);
    }
    void cleanup()
    {
        // Nothing asks when the test is over.
        if (sheet->IsModified()) {
            bool asked = false;
            AnswerWhenAsked("discardAnswer", &asked);
            sheet->close();
        }
        main.reset();
        hive.reset();
    }

    void anAddedItemShowsItsVerdictInItsColour_data();
    void anAddedItemShowsItsVerdictInItsColour();
    void theDialogTakesOnlyAnItemThatCanBeChecked();
    void eitherMarkIsTheDecimalMark_data();
    void eitherMarkIsTheDecimalMark();
    void groupedOrTwiceMarkedSizesAreRefused();
    void aSizeLikeCentimetresGetsAHint();
    void aGroupedMarginIsRefused();
    void editingChangesTheItem();
    void itemsAreRemovedAndMoved();
    void theSummaryAndTheMargin();
    void theMarginBoxSetsTheProgramsMargin();
    void theSheetFollowsTheMainWindowsScript_data();
    void theSheetFollowsTheMainWindowsScript();
    void choosingADimensionMovesTheMainView();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void savingFromTheQuestion();
    void saveAsAlwaysAsksAndTheTitleIsEdited();
    void fileDialogsInUnicodeInTheTcvn3Script();
    void savedOpenedAgainAndADamagedFile();
    void theMainWindowDoesNotCloseOverAnUnsavedSheet();
    void aSheetIsSavedAsNoxsheetAndOpenedFromTheCommandLine();
    void aLongSheetShowsItsLinesAsTheyComeIntoSight();
    void aReadOnlySheetIsNotSavedAndASplitHardLinkIsTold();
    void aNameThatIsNotUtf8FromTheCommandLine();

private:
    // Declared before main so that, if both are still set when this object is destroyed, the
    // window goes first.
    std::unique_ptr<PrivateHive> hive;
    std::unique_ptr<Main> main;
    // Owned by main. A test that replaces main must set this again, because cleanup reads it.
    SheetWindow* sheet = nullptr;
};

void TestSheetWindow::anAddedItemShowsItsVerdictInItsColour_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::vector<double>>("lengths");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("gravity");  // ruler::SizeVerdict
    QTest::addColumn<QString>("firstDimension");
    QTest::addColumn<QString>("palace");

    QTest::newRow("the 81 x 212 door")
        << "door" << std::vector<double>{810, 2120} << u"Tốt"_qs << int(ruler::SizeVerdict::kGood)
        << u"Chiều rộng"_qs << u"Nhân lộc"_qs;
    // On the 388 mm ruler two full rounds make 776, so 810 lies 34 mm into the third. The first
    // palace ends at 38.8, and 38.8 - 34 leaves 4.8 mm, less than the 5 mm margin a new sheet
    // starts with.
    QTest::newRow("an altar 4.8 mm from an edge")
        << "hanging-altar" << std::vector<double>{810} << u"Sát mép"_qs
        << int(ruler::SizeVerdict::kNear) << u"Chiều rộng"_qs << u"Đinh"_qs;
    QTest::newRow("the 150 mm riser")
        << "step" << std::vector<double>{150} << u"Xấu"_qs << int(ruler::SizeVerdict::kBad)
        << u"Chiều cao bậc"_qs << u"Ly"_qs;
}

void TestSheetWindow::anAddedItemShowsItsVerdictInItsColour()
{
    QFETCH(QString, key);
    QFETCH(std::vector<double>, lengths);
    QFETCH(QString, verdict);
    QFETCH(int, gravity);
    QFETCH(QString, firstDimension);
    QFETCH(QString, palace);

    Add(*sheet, key.toLatin1().constData(), lengths);
    QCOMPARE(sheet->CurrentSheet().items.size(), 1u);
    QVERIFY(sheet->IsModified());
    const drawing::VerdictLook look = drawing::LookOf(ruler::SizeVerdict(gravity));
    const Line item = TopLine(*sheet, 0);
    QCOMPARE(item.text(sheet::kVerdictColumn), verdict);
    QCOMPARE(item.foreground(sheet::kVerdictColumn), ToQColor(look.colour));
    QCOMPARE(item.font(sheet::kVerdictColumn).underline(), look.underline);
    QCOMPARE(item.childCount(), int(lengths.size()));

    const Line dimension = item.child(0);
    QCOMPARE(dimension.text(sheet::kItemColumn), firstDimension);
    QCOMPARE(dimension.text(sheet::kLengthColumn), QString::number(lengths[0]));
    QCOMPARE(dimension.text(sheet::kPalaceColumn), palace);
    for (const int column : {sheet::kPalaceColumn, sheet::kVerdictColumn}) {
        QCOMPARE(dimension.foreground(column), ToQColor(look.colour));
        QCOMPARE(dimension.font(column).underline(), look.underline);
    }
}

void TestSheetWindow::theDialogTakesOnlyAnItemThatCanBeChecked()
{
    Click(*sheet, "addButton");
    Enter(*sheet, "door", {});
    QVERIFY(!OkButton(*sheet)->isEnabled());
    // The first dimension is needed and the second is not: 2120 alone is refused here, while 810
    // alone is accepted below.
    Enter(*sheet, "door", {0, 2120});  // a height with no width
    QVERIFY(!OkButton(*sheet)->isEnabled());
    Enter(*sheet, "door", {810});
    QVERIFY(OkButton(*sheet)->isEnabled());
    // A rough opening narrower than its frames and slack leaves no clear one.
    auto* dialog = Child<SheetItemDialog>(*sheet, "sheetItemDialog");
    // The form still holds the door of 810 that was accepted just before, so it is the rough
    // opening that turns OK off.
    Child<QCheckBox>(*dialog, "roughBox")->setChecked(true);
    Child<QDoubleSpinBox>(*dialog, "frameBox")->setValue(500);
    QVERIFY(!OkButton(*sheet)->isEnabled());
    // Leaving by Escape must add nothing and must not mark the sheet as changed.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(sheet->CurrentSheet().items.empty());
    QVERIFY(!sheet->IsModified());
}

// One '.' or ',' is the decimal mark in the C locale, in Vietnamese and in
// German alike, never a separator the box drops: "810,5" is no 8105.
void TestSheetWindow::eitherMarkIsTheDecimalMark_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << u"C"_qs;
    QTest::newRow("Vietnamese") << u"vi_VN"_qs;
    QTest::newRow("German") << u"de_DE"_qs;
}

void TestSheetWindow::eitherMarkIsTheDecimalMark()
{
    QFETCH(QString, locale);
    const DefaultLocale typing(locale);
    Click(*sheet, "addButton");
    // The boxes write numbers in the locale they were made in.
    Child<SheetItemDialog>(*sheet, "sheetItemDialog")->setLocale(QLocale(locale));
    Enter(*sheet, "door", {});
    TypeInto(*sheet, "lengthBox0", u"810,5"_qs);
    TypeInto(*sheet, "lengthBox1", u"2120.5"_qs);
    QVERIFY(OkButton(*sheet)->isEnabled());
    QTest::mouseClick(OkButton(*sheet), Qt::LeftButton);
    QCOMPARE(sheet->CurrentSheet().items.size(), 1u);
    QCOMPARE(sheet->CurrentSheet().items[0].lengthsMm, (std::vector<double>{810.5, 2120.5}));
}

// Groups of thousands or two marks: the dialog says why, keeps the size it
// had and takes no item until the size is typed again.
void TestSheetWindow::groupedOrTwiceMarkedSizesAreRefused()
{
    const DefaultLocale typing(u"C"_qs);
    Add(*sheet, "door", {810, 2120});
    MakeCurrent(*sheet, TopLine(*sheet, 0));
    Click(*sheet, "editButton");
    auto* dialog = Child<SheetItemDialog>(*sheet, "sheetItemDialog");
    auto* line = Child<QLabel>(*dialog, "notCheckable");
    QVERIFY(line->isHidden());

    TypeInto(*sheet, "lengthBox0", u"1.234,5"_qs);
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), ToQString(sheet::NumberProblemText(text::NumberProblem::kGroupSeparators,
                                                              ruler::kUnicode)));
    QVERIFY(!OkButton(*sheet)->isEnabled());
    QCOMPARE(Child<QDoubleSpinBox>(*dialog, "lengthBox0")->value(), 810.0);

    TypeInto(*sheet, "lengthBox0", u"900"_qs);
    TypeInto(*sheet, "frameBox", u"8.10.5"_qs);
    QCOMPARE(line->text(),
             ToQString(sheet::NumberProblemText(text::NumberProblem::kTwoMarks, ruler::kUnicode)));
    QVERIFY(!OkButton(*sheet)->isEnabled());
    // Done with, the box shows the size it keeps, and still says why it took none.
    auto* frame = Child<QDoubleSpinBox>(*dialog, "frameBox");
    QTest::keyClick(frame, Qt::Key_Return);
    QCOMPARE(frame->text(), u"0.0"_qs);
    QVERIFY(!line->isHidden());
    QVERIFY(!OkButton(*sheet)->isEnabled());
    TypeInto(*sheet, "frameBox", u"40"_qs);
    QVERIFY(line->isHidden());
    QVERIFY(OkButton(*sheet)->isEnabled());
    QTest::mouseClick(OkButton(*sheet), Qt::LeftButton);
    QCOMPARE(sheet->CurrentSheet().items[0].lengthsMm, (std::vector<double>{900, 2120}));
    QCOMPARE(sheet->CurrentSheet().items[0].frame.frameMm, 40.0);
}

// A door 81 mm wide is told it may be 81 cm, and taken as typed.
void TestSheetWindow::aSizeLikeCentimetresGetsAHint()
{
    const DefaultLocale typing(u"C"_qs);
    Click(*sheet, "addButton");
    Enter(*sheet, "door", {81, 2120});
    auto* hint =
        Child<QLabel>(*Child<SheetItemDialog>(*sheet, "sheetItemDialog"), "centimetreHint");
    QVERIFY(!hint->isHidden());
    QCOMPARE(hint->text(), u"Chiều rộng 81 mm? Có phải 81 cm (810 mm)?"_qs);
    Enter(*sheet, "door", {810, 2120});
    QVERIFY(hint->isHidden());
    Enter(*sheet, "door", {81, 2120});
    QVERIFY(OkButton(*sheet)->isEnabled());
    QTest::mouseClick(OkButton(*sheet), Qt::LeftButton);
    QCOMPARE(sheet->CurrentSheet().items[0].lengthsMm, (std::vector<double>{81, 2120}));
}

// A margin typed with groups is refused with the reason under the list; one
// ',' is its decimal mark.
void TestSheetWindow::aGroupedMarginIsRefused()
{
    const DefaultLocale typing(u"C"_qs);
    auto* margin = Child<QDoubleSpinBox>(*sheet, "marginBox");
    auto* summary = Child<QLabel>(*sheet, "summary");
    margin->selectAll();
    QTest::keyClicks(margin, u"1.234,5"_qs);
    QCOMPARE(summary->text(), ToQString(sheet::NumberProblemText(
                                  text::NumberProblem::kGroupSeparators, ruler::kUnicode)));
    QCOMPARE(sheet->CurrentSheet().marginMm, 5.0);
    QTest::keyClick(margin, Qt::Key_Return);
    QCOMPARE(sheet->CurrentSheet().marginMm, 5.0);
    margin->selectAll();
    QTest::keyClicks(margin, u"4,5"_qs);
    QTest::keyClick(margin, Qt::Key_Return);
    QCOMPARE(sheet->CurrentSheet().marginMm, 4.5);
    QCOMPARE(summary->text(), u"0 hạng mục: 0 tốt, 0 sát mép, 0 xấu"_qs);
}

void TestSheetWindow::editingChangesTheItem()
{
    Add(*sheet, "door", {810, 2120}, u"Cửa phòng ngủ 1"_qs);
    QCOMPARE(TopLine(*sheet, 0).text(sheet::kItemColumn), u"Cửa phòng ngủ 1"_qs);

    MakeCurrent(*sheet, TopLine(*sheet, 0));
    Click(*sheet, "editButton");
    auto* dialog = Child<SheetItemDialog>(*sheet, "sheetItemDialog");
    QCOMPARE(Child<QLineEdit>(*dialog, "labelEdit")->text(), u"Cửa phòng ngủ 1"_qs);
    QCOMPARE(Child<QDoubleSpinBox>(*dialog, "lengthBox1")->value(), 2120.0);
    Child<QDoubleSpinBox>(*dialog, "lengthBox0")->setValue(750);
    QTest::mouseClick(OkButton(*sheet), Qt::LeftButton);

    QCOMPARE(sheet->CurrentSheet().items.size(), 1u);
    QCOMPARE(sheet->CurrentSheet().items[0].lengthsMm, (std::vector<double>{750, 2120}));
    QCOMPARE(sheet->CurrentSheet().items[0].label, u"Cửa phòng ngủ 1");
    QCOMPARE(TopLine(*sheet, 0).child(0).text(sheet::kLengthColumn), u"750"_qs);
}

void TestSheetWindow::itemsAreRemovedAndMoved()
{
    Add(*sheet, "door", {810});
    Add(*sheet, "window", {1000});
    Add(*sheet, "door", {900});
    // New items take their object's name and the next number.
    QCOMPARE(Labels(*sheet), (QStringList{u"Cửa đi 1"_qs, u"Cửa sổ 1"_qs, u"Cửa đi 2"_qs}));

    MakeCurrent(*sheet, TopLine(*sheet, 1));
    Click(*sheet, "upButton");
    QCOMPARE(Labels(*sheet), (QStringList{u"Cửa sổ 1"_qs, u"Cửa đi 1"_qs, u"Cửa đi 2"_qs}));
    QVERIFY(!Child<QPushButton>(*sheet, "upButton")->isEnabled());  // it is first now
    Click(*sheet, "downButton");
    Click(*sheet, "downButton");
    QCOMPARE(Labels(*sheet), (QStringList{u"Cửa đi 1"_qs, u"Cửa đi 2"_qs, u"Cửa sổ 1"_qs}));
    QCOMPARE(TopLine(*sheet, 2).text(sheet::kItemColumn), u"Cửa sổ 1"_qs);

    // A dimension's line stands for its item.
    MakeCurrent(*sheet, TopLine(*sheet, 0).child(0));
    Click(*sheet, "removeButton");
    QCOMPARE(Labels(*sheet), (QStringList{u"Cửa đi 2"_qs, u"Cửa sổ 1"_qs}));
    QCOMPARE(TopLineCount(*sheet), 2);
}

void TestSheetWindow::theSummaryAndTheMargin()
{
    auto* summary = Child<QLabel>(*sheet, "summary");
    QCOMPARE(summary->text(), u"0 hạng mục: 0 tốt, 0 sát mép, 0 xấu"_qs);
    Add(*sheet, "door", {810, 2120});
    Add(*sheet, "hanging-altar", {810});
    Add(*sheet, "step", {150});
    Add(*sheet, "desk", {750});
    // Items are counted, not dimensions: five lengths were entered, but the door's two count once.
    // The door is good, the altar near an edge, the step and the desk bad.
    QCOMPARE(summary->text(), u"4 hạng mục: 1 tốt, 1 sát mép, 2 xấu"_qs);

    // 810 on 38.8 is 4.8 mm inside its run: good with a 4 mm margin.
    auto* margin = Child<QDoubleSpinBox>(*sheet, "marginBox");
    QCOMPARE(margin->value(), 5.0);
    QCOMPARE(margin->minimum(), 0.0);
    QCOMPARE(margin->maximum(), 50.0);
    margin->setValue(4);
    // Changing the box checks the whole sheet again at once. The altar goes from near to good
    // because 4.8 is not less than 4, and the other three keep their verdicts.
    QCOMPARE(sheet->CurrentSheet().marginMm, 4.0);
    QCOMPARE(summary->text(), u"4 hạng mục: 2 tốt, 0 sát mép, 2 xấu"_qs);
}

// The margin box sets the margin the reading under the marker is checked
// with, and that a new sheet starts with, at this start and the next.
void TestSheetWindow::theMarginBoxSetsTheProgramsMargin()
{
    QVERIFY(sheet->close());
    main.reset();
    window::WriteMargin(RealStore(), 4);
    main = ShownMain();
    auto* reading = Control<MarkerReading>(*main, "STTPanel1");
    QCOMPARE(reading->Margin(), 4.0);
    sheet = OpenSheet(*main);
    auto* margin = Child<QDoubleSpinBox>(*sheet, "marginBox");
    QCOMPARE(margin->value(), 4.0);
    QCOMPARE(sheet->CurrentSheet().marginMm, 4.0);

    margin->setValue(7.5);
    QCOMPARE(window::ReadMargin(RealStore()), 7.5);
    QCOMPARE(reading->Margin(), 7.5);
    QVERIFY(reading->MarkerMm().has_value());
    QVERIFY(
        reading->Pieces()
        == window::ReadingPieces(*reading->MarkerMm(), 7.5, ruler::kUnicode, LocaleDecimalMark()));

    // Its changes dropped, the sheet starts again with the program's margin.
    bool asked = false;
    AnswerWhenAsked("discardAnswer", &asked);
    QVERIFY(sheet->close());
    QVERIFY(asked);
    QCOMPARE(sheet->CurrentSheet().marginMm, 7.5);
    QCOMPARE(margin->value(), 7.5);
}

void TestSheetWindow::theSheetFollowsTheMainWindowsScript_data()
{
    QTest::addColumn<int>("script");
    QTest::newRow("no accents") << int(ruler::kNoAccents);
    QTest::newRow("TCVN3") << int(ruler::kTcvn3);
    QTest::newRow("Unicode") << int(ruler::kUnicode);
}

void TestSheetWindow::theSheetFollowsTheMainWindowsScript()
{
    QFETCH(int, script);
    const auto s = ruler::ScriptIndex(script);
    Add(*sheet, "hanging-altar", {810}, u"Bàn thờ tầng 3"_qs);
    QTest::mouseClick(Option(*main, script), Qt::LeftButton);
    QCOMPARE(main->SelectedScript(), s);

    QCOMPARE(Child<QAction>(*main, "mnSheet")->text(), Shown(u"&Bảng kích thước", s));
    QCOMPARE(Child<QAction>(*main, "mnSheet")->font().family(),
             s == ruler::kTcvn3 ? Tcvn3FontFamily() : SansFontFamily());
    QCOMPARE(sheet->font().family(), s == ruler::kTcvn3 ? Tcvn3FontFamily() : SansFontFamily());
    QTreeView* tree = Tree(*sheet);
    QCOMPARE(tree->model()->headerData(sheet::kPalaceColumn, Qt::Horizontal).toString(),
             Shown(u"Cung", s));
    QCOMPARE(Child<QPushButton>(*sheet, "addButton")->text(), Shown(u"Thêm", s));
    const Line item = TopLine(*sheet, 0);
    QCOMPARE(item.text(sheet::kItemColumn), Shown(u"Bàn thờ tầng 3", s));
    QCOMPARE(item.text(sheet::kVerdictColumn), Shown(u"Sát mép", s));
    QCOMPARE(item.child(0).text(sheet::kPalaceColumn), Shown(u"Đinh", s));
    QCOMPARE(Child<QLabel>(*sheet, "summary")->text(),
             Shown(u"1 hạng mục: 0 tốt, 1 sát mép, 0 xấu", s));
    QCOMPARE(
        Child<QLabel>(*sheet, "traditionNote")->text(),
        Shown(u"Cát hung theo thước Lỗ Ban là tín ngưỡng dân gian, không phải tính toán kỹ thuật.",
              s));
    // A screen reader hears Unicode in every script but the one without accents.
    const QString spoken = item.data(sheet::kVerdictColumn, Qt::AccessibleTextRole).toString();
    QCOMPARE(spoken, s == ruler::kNoAccents ? u"Sat mep"_qs : u"Sát mép"_qs);
    QCOMPARE(Child<QPushButton>(*sheet, "addButton")->accessibleName(),
             s == ruler::kNoAccents ? u"Them"_qs : u"Thêm"_qs);
    // Nor does any control of the window, its item dialog or its closing question.
    MakeCurrent(*sheet, item);
    Click(*sheet, "editButton");
    QCOMPARE(DrawingCodesHeard(*sheet), QStringList());
    QTest::keyClick(Child<SheetItemDialog>(*sheet, "sheetItemDialog"), Qt::Key_Escape);
    bool asked = false;
    QStringList heard{u"not asked"_qs};
    AnswerWhenAsked("cancelAnswer", &asked, &heard);
    QVERIFY(!sheet->close());
    QCOMPARE(heard, QStringList());
}

void TestSheetWindow::choosingADimensionMovesTheMainView()
{
    Add(*sheet, "door", {810, 2120});
    HScroll(*main)->setValue(5000);

    MakeCurrent(*sheet, TopLine(*sheet, 0));  // an item's own line: no length
    QCOMPARE(main->ViewOrigin(), 500000.0);

    MakeCurrent(*sheet, TopLine(*sheet, 0).child(1));
    QCOMPARE(main->ViewOrigin(), (2120 - kMarkerOffsetMm) * 100);
    QCOMPARE(HScroll(*main)->value(), int(2120 - kMarkerOffsetMm));
    QCOMPARE(TbDim(*main)->text(), u"212.0"_qs);

    QTest::keyClick(Tree(*sheet), Qt::Key_Up);
    QCOMPARE(TbDim(*main)->text(), u"81.0"_qs);
}

void TestSheetWindow::closingWithChangesAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("itemsAfter");
    QTest::newRow("cancel") << "cancelAnswer" << false << 1;
    // Discarding leaves an empty, unchanged sheet behind in the hidden window, not the old items.
    QTest::newRow("discard") << "discardAnswer" << true << 0;
}

void TestSheetWindow::closingWithChangesAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(int, itemsAfter);

    // Unchanged, it closes without a question.
    bool asked = false;
    QVERIFY(sheet->close());
    sheet = OpenSheet(*main);

    Add(*sheet, "door", {810});
    // A named variable, because AnswerWhenAsked keeps the bare pointer until the question comes.
    // It must live past the close below.
    const QByteArray button = answer.toLatin1();
    AnswerWhenAsked(button.constData(), &asked);
    QCOMPARE(sheet->close(), closed);
    QVERIFY(asked);
    QCOMPARE(sheet->isVisible(), !closed);
    QCOMPARE(int(sheet->CurrentSheet().items.size()), itemsAfter);
    QCOMPARE(sheet->IsModified(), !closed);
}

void TestSheetWindow::savingFromTheQuestion()
{
    std::vector<sheet::Sheet> saved;
    bool refuse = true;
    SheetFiles files;
    files.save = [&](QWidget&, const sheet::Sheet& s,
                     const std::filesystem::path&) -> std::optional<std::filesystem::path> {
        saved.push_back(s);
        if (refuse)
            return std::nullopt;
        return "sheet.json";
    };
    const ruler::FixedScript script(ruler::kUnicode);
    SheetWindow own(script, files, ruler::kDefaultMarginMm);
    own.show();
    Add(own, "door", {810, 2120});

    // A save that fails keeps the window open with its changes.
    bool asked = false;
    AnswerWhenAsked("saveAnswer", &asked);
    QVERIFY(!own.close());
    QVERIFY(asked);
    QVERIFY(own.IsModified());

    refuse = false;
    asked = false;
    AnswerWhenAsked("saveAnswer", &asked);
    QVERIFY(own.close());
    QVERIFY(asked);
    QCOMPARE(saved.size(), 2u);
    QCOMPARE(saved.back().items.size(), 1u);
    QCOMPARE(saved.back().items[0].lengthsMm, (std::vector<double>{810, 2120}));
    QVERIFY(!own.IsModified());
    QCOMPARE(own.CurrentSheet().items.size(), 1u);  // kept as saved
    QCOMPARE(own.File(), std::filesystem::path("sheet.json"));
}

void TestSheetWindow::saveAsAlwaysAsksAndTheTitleIsEdited()
{
    std::vector<std::filesystem::path> asked;  // the file each save was given
    SheetFiles files;
    files.save = [&](QWidget&, const sheet::Sheet&,
                     const std::filesystem::path& to) -> std::optional<std::filesystem::path> {
        asked.push_back(to);
        return to.empty() ? std::filesystem::path(asked.size() == 1 ? "a.json" : "b.json") : to;
    };
    const ruler::FixedScript script(ruler::kUnicode);
    SheetWindow own(script, files, ruler::kDefaultMarginMm);
    own.show();
    QCOMPARE(own.windowTitle(), u"Bảng kích thước"_qs);

    auto* title = Child<QLineEdit>(own, "titleEdit");
    Type(*title, u"Nhà ông Ba"_qs);
    QCOMPARE(own.CurrentSheet().title, std::u16string(u"Nhà ông Ba"));
    QVERIFY(own.IsModified());
    QCOMPARE(own.windowTitle(), u"*Nhà ông Ba - Bảng kích thước"_qs);

    Click(own, "saveButton");    // no file yet: it asks
    Click(own, "saveButton");    // to the sheet's file
    Click(own, "saveAsButton");  // asks, although the sheet has a file
    QCOMPARE(asked, (std::vector<std::filesystem::path>{{}, "a.json", {}}));
    QCOMPARE(own.File(), std::filesystem::path("b.json"));
    QVERIFY(!own.IsModified());
    QCOMPARE(own.windowTitle(), u"Nhà ông Ba - Bảng kích thước"_qs);

    title->selectAll();
    Type(*title, u" "_qs);
    QCOMPARE(own.windowTitle(), u"*b.json - Bảng kích thước"_qs);
    bool questioned = false;
    AnswerWhenAsked("cancelAnswer", &questioned);
    QVERIFY(!own.close());
    QVERIFY(questioned);
    questioned = false;
    AnswerWhenAsked("discardAnswer", &questioned);
    QVERIFY(own.close());
}

// A file dialog has the system's font, which has no TCVN3 letters; a file to
// save to is asked for as "Save as" asks, as desktop programs do.
void TestSheetWindow::fileDialogsInUnicodeInTheTcvn3Script()
{
    QTest::mouseClick(Option(*main, ruler::kTcvn3), Qt::LeftButton);
    Add(*sheet, "door", {810, 2120});
    QStringList described;
    // Queued before the click, which does not return until the dialog is closed.
    CancelWhenAsked(&described);
    Click(*sheet, "saveButton");
    QCOMPARE(described.value(0), u"Lưu thành..."_qs);
    // Just the start is compared, as the file patterns follow the bracket.
    QVERIFY2(described.value(1).startsWith(u"Bảng kích thước ("_qs),
             qPrintable(described.join('|')));
    described.clear();
    CancelWhenAsked(&described);
    Click(*sheet, "exportButton");
    QCOMPARE(described, (QStringList{u"Xuất CSV..."_qs, u"Bảng tính CSV (*.csv)"_qs}));
    // Both dialogs were cancelled, so the sheet still has no file.
    QVERIFY(sheet->File().empty());
}

void TestSheetWindow::savedOpenedAgainAndADamagedFile()
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(u"nhà.json"_qs);
    Add(*sheet, "door", {810, 2120}, u"Cửa phòng ngủ 1"_qs);

    bool picked = false;
    PickWhenAsked(saved, &picked);
    Click(*sheet, "saveButton");
    QVERIFY(picked);
    QVERIFY(QFileInfo::exists(saved));
    QVERIFY(!sheet->IsModified());
    QCOMPARE(QString::fromStdU16String(sheet->File().u16string()), saved);
    // Saved again, it goes to its file without asking.
    Child<QDoubleSpinBox>(*sheet, "marginBox")->setValue(6);
    Click(*sheet, "saveButton");
    QVERIFY(!sheet->IsModified());
    const std::vector<std::string> recent = window::ReadRecentSheets(RealStore());
    QCOMPARE(recent, std::vector<std::string>{saved.toUtf8().toStdString()});

    // Changed, then opened again from the recent list: the question, then the saved sheet.
    Click(*sheet, "removeButton");
    QVERIFY(sheet->CurrentSheet().items.empty());
    bool asked = false;
    AnswerWhenAsked("discardAnswer", &asked);
    QMenu* menu = Child<QMenu>(*sheet, "recentMenu");
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 1);
    menu->actions().front()->trigger();
    QVERIFY(asked);
    QCOMPARE(Labels(*sheet), QStringList{u"Cửa phòng ngủ 1"_qs});
    QCOMPARE(sheet->CurrentSheet().marginMm, 6.0);
    QCOMPARE(sheet->windowTitle(), u"nhà.json - Bảng kích thước"_qs);
    QCOMPARE(Child<QDoubleSpinBox>(*sheet, "marginBox")->value(), 6.0);

    // A damaged file is told about and changes nothing.
    const QString damaged = folder.filePath(u"hỏng.json"_qs);
    QFile bad(damaged);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": ");
    bad.close();
    picked = false;
    PickWhenAsked(damaged, &picked);
    bool told = false;
    QTimer::singleShot(0, [&told] { DismissProblem(&told); });
    Click(*sheet, "openButton");
    QVERIFY(picked);
    QVERIFY(told);
    QCOMPARE(Labels(*sheet), QStringList{u"Cửa phòng ngủ 1"_qs});
    QCOMPARE(QString::fromStdU16String(sheet->File().u16string()), saved);
    QCOMPARE(window::ReadRecentSheets(RealStore()),
             std::vector<std::string>{saved.toUtf8().toStdString()});
}

void TestSheetWindow::theMainWindowDoesNotCloseOverAnUnsavedSheet()
{
    Add(*sheet, "door", {810});
    bool asked = false;
    AnswerWhenAsked("cancelAnswer", &asked);
    // Closing the main window must put the sheet's question first, and a cancel there keeps both
    // windows open. The sheet stays changed, and cleanup discards it.
    QVERIFY(!main->close());
    QVERIFY(asked);
    QVERIFY(main->isVisible());
    QVERIFY(sheet->isVisible());
}

// A name typed without a suffix is saved as .noxsheet; nox FILE opens a sheet
// in the sheet window, and tells about a damaged one as Open does.
void TestSheetWindow::aSheetIsSavedAsNoxsheetAndOpenedFromTheCommandLine()
{
    QTemporaryDir folder;
    Add(*sheet, "door", {810, 2120}, u"Cửa chính"_qs);
    bool picked = false;
    PickWhenAsked(folder.filePath(u"nhà"_qs), &picked);
    Click(*sheet, "saveButton");
    QVERIFY(picked);
    const QString saved = folder.filePath(u"nhà.noxsheet"_qs);
    QCOMPARE(QString::fromStdU16String(sheet->File().u16string()), saved);
    sheet->close();
    main.reset();

    main = ShownMain();
    main->ShowSheetFile(std::filesystem::path(saved.toStdU16String()));
    sheet = main->findChild<SheetWindow*>();
    QVERIFY(sheet != nullptr && sheet->isVisible());
    QCOMPARE(Labels(*sheet), QStringList{u"Cửa chính"_qs});
    QCOMPARE(QString::fromStdU16String(sheet->File().u16string()), saved);

    const QString damaged = folder.filePath(u"hỏng.noxsheet"_qs);
    QFile bad(damaged);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": ");
    bad.close();
    bool told = false;
    QTimer::singleShot(0, [&told] { DismissProblem(&told); });
    main->ShowSheetFile(std::filesystem::path(damaged.toStdU16String()));
    QVERIFY(told);
    QCOMPARE(Labels(*sheet), QStringList{u"Cửa chính"_qs});

    // A value out of range is told with the item it is in.
    const QString huge = folder.filePath(u"lớn.noxsheet"_qs);
    QFile big(huge);
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(R"({"format":"nox-sheet","version":1,"title":"","margin_mm":5,"items":[)"
              R"({"label":"a","object":"bed","lengths_mm":[1280]},)"
              R"({"label":"b","object":"bed","lengths_mm":[1e400]}]})");
    big.close();
    told = false;
    QString said;
    QTimer::singleShot(0, [&told, &said] { DismissProblem(&told, &said); });
    main->ShowSheetFile(std::filesystem::path(huge.toStdU16String()));
    QVERIFY(told);
    QCOMPARE(said, u"Tệp \"lớn.noxsheet\" có giá trị ngoài khoảng cho phép ở hạng mục 2, "
                   u"không mở được."_qs);
    QCOMPARE(Labels(*sheet), QStringList{u"Cửa chính"_qs});
}

// Saving over a read-only file is refused and told, the sheet still
// unsaved; a save that splits a hard link is made, and told.
void TestSheetWindow::aReadOnlySheetIsNotSavedAndASplitHardLinkIsTold()
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(u"nhà.noxsheet"_qs);
    Add(*sheet, "door", {810, 2120});
    bool picked = false;
    PickWhenAsked(saved, &picked);
    Click(*sheet, "saveButton");
    QVERIFY(picked);
    const std::filesystem::path file(saved.toStdU16String());
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);

    Add(*sheet, "door", {900, 2100});
    bool told = false;
    QString heard;
    QTimer::singleShot(0, [&told, &heard] { DismissProblem(&told, &heard); });
    Click(*sheet, "saveButton");
    QVERIFY(told);
    QVERIFY2(heard.contains(u"chỉ đọc"_qs), qPrintable(heard));
    QVERIFY(sheet->IsModified());
    QCOMPARE(sheet::OpenSheetFile(file).sheet.items.size(), std::size_t{1});

    std::filesystem::permissions(file, std::filesystem::perms::owner_read
                                           | std::filesystem::perms::owner_write);
    const std::filesystem::path other = file.parent_path() / "copy.noxsheet";
    std::filesystem::create_hard_link(file, other);
    told = false;
    QTimer::singleShot(0, [&told, &heard] { DismissProblem(&told, &heard); });
    Click(*sheet, "saveButton");
    QVERIFY(told);
    QVERIFY2(heard.contains(u"liên kết cứng"_qs), qPrintable(heard));
    QVERIFY(!sheet->IsModified());
    QCOMPARE(sheet::OpenSheetFile(file).sheet.items.size(), std::size_t{2});
    QCOMPARE(sheet::OpenSheetFile(other).sheet.items.size(), std::size_t{1});
}

// A file manager hands `nox %f` a name made on a Latin-1 system as the disk
// holds it: the sheet opens, the title shows the name with its stray byte
// escaped, and a name that is not there is told about in the same way. The
// settings hold text, so such a name is not offered among the files used last.
void TestSheetWindow::aNameThatIsNotUtf8FromTheCommandLine()
{
    QTemporaryDir folder;
    const std::filesystem::path here(QFile::encodeName(folder.path()).toStdString());
    const std::filesystem::path named = here / "caf\xe9.noxsheet";
    sheet::Sheet untitled;
    untitled.items.push_back({});
    untitled.items[0].objectKey = "door";
    untitled.items[0].lengthsMm = {810, 2120};
    QCOMPARE(sheet::SaveSheetFile(named, untitled), sheet::SheetFileProblem::kNone);
    main->ShowSheetFile(named);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), u"caf\\xe9.noxsheet - Bảng kích thước"_qs);
    QCOMPARE(sheet->File(), named);
    QVERIFY(window::ReadRecentSheets(RealStore()).empty());

    bool told = false;
    QString shown;
    QTimer::singleShot(0, [&told, &shown] { DismissProblem(&told, &shown); });
    main->ShowSheetFile(here / "nowhere\xe9.noxsheet");
    QVERIFY(told);
    QVERIFY2(shown.contains(u"\"nowhere\\xe9.noxsheet\""_qs), qPrintable(shown));
    QCOMPARE(sheet->File(), named);
    std::filesystem::remove(named);  // which QTemporaryDir cannot name
}

// 20,000 items, as the largest sheet file holds: its lines are there to the
// last, in sight once scrolled to, and they are chosen and edited as a short
// sheet's are.
void TestSheetWindow::aLongSheetShowsItsLinesAsTheyComeIntoSight()
{
    constexpr int kItems = 20000;
    sheet::Sheet longSheet{u"Dài", ruler::kDefaultMarginMm, {}};
    for (int i = 0; i < kItems; ++i) {
        sheet::SheetItem item;
        item.label = QStringLiteral("Cửa %1").arg(i + 1).toStdU16String();
        item.objectKey = "door";
        item.lengthsMm = {810.0 + i % 97, 2120};
        longSheet.items.push_back(item);
    }
    SheetFiles files;
    files.open = [&](QWidget&, const std::filesystem::path&) {
        return std::optional(OpenedSheet{longSheet, "long.noxsheet"});
    };
    const ruler::FixedScript script(ruler::kUnicode);
    SheetWindow own(script, files, ruler::kDefaultMarginMm);
    own.show();
    Click(own, "openButton");
    QCOMPARE(TopLineCount(own), kItems);
    QTreeView* tree = Tree(own);
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QCOMPARE(Line{tree->indexAt(QPoint(1, 1))}.text(sheet::kItemColumn), u"Cửa 1"_qs);

    // The last item's last dimension in sight once scrolled to the end.
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QModelIndex end = TopLine(own, kItems - 1).child(1).index;
    QVERIFY(tree->viewport()->rect().contains(tree->visualRect(end)));
    const Line last{tree->indexAt(tree->visualRect(end).center())};
    QCOMPARE(last.index.parent(), TopLine(own, kItems - 1).index);
    QCOMPARE(last.text(sheet::kItemColumn), u"Chiều cao"_qs);
    QCOMPARE(last.text(sheet::kLengthColumn), u"2120"_qs);
    const Line lastItem = TopLine(own, kItems - 1);
    QCOMPARE(lastItem.text(sheet::kItemColumn), u"Cửa 20000"_qs);
    const double width = 810.0 + (kItems - 1) % 97;
    QCOMPARE(lastItem.child(0).text(sheet::kLengthColumn), QString::number(width));

    // Chosen, its length goes to the main view; edited, its line changes and stays chosen.
    QSignalSpy chosen(&own, &SheetWindow::lengthChosen);
    MakeCurrent(own, lastItem.child(0));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.front().front().toDouble(), width);
    Click(own, "editButton");
    QCOMPARE(Child<QLineEdit>(*Child<SheetItemDialog>(own, "sheetItemDialog"), "labelEdit")->text(),
             u"Cửa 20000"_qs);
    Child<QDoubleSpinBox>(*Child<SheetItemDialog>(own, "sheetItemDialog"), "lengthBox0")
        ->setValue(750);
    QTest::mouseClick(OkButton(own), Qt::LeftButton);
    QCOMPARE(own.CurrentSheet().items.back().lengthsMm, (std::vector<double>{750, 2120}));
    QCOMPARE(TopLine(own, kItems - 1).child(0).text(sheet::kLengthColumn), u"750"_qs);
    QCOMPARE(tree->currentIndex().siblingAtColumn(0), TopLine(own, kItems - 1).index);
    QCOMPARE(own.CurrentSheet().items.size(), std::size_t(kItems));
    bool asked = false;
    AnswerWhenAsked("discardAnswer", &asked);
    QVERIFY(own.close());
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSheetWindow)
#include "test_sheet_window.moc"

// Printing from the Qt shell: the sheet window's and the table dialog's
// "In..." and "Xuất PDF..." in the main window's script, the table dialog
// opened from the main window's menu and telling what is wrong with its
// form, and a PDF written through each window's file dialog.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "pages/GoodSizePages.h"
#include "pages/PageTexts.h"
#include "qt/Fonts.h"
#include "qt/GoodTableDialog.h"
#include "qt/PagePrinting.h"
#include "qt/PageProgressDialog.h"
#include "qt/QtText.h"
#include "qt/SheetWindow.h"
#include "ruler/ScriptCodec.h"
#include "sheet/SheetJson.h"
#include "tests/qt/ControlLookup.h"
#include "tests/qt/FileDialogAnswer.h"
#include "tests/qt/test_main_fixture.h"

using namespace nox;
using namespace nox::qt;
using namespace nox::qt::test;

namespace {

// Drives the main window, the sheet window and the table dialog through their own actions and
// buttons, then judges the texts they show and the PDFs they write, read back through pdftotext.
// The dialogs that answer a click are modal, so the click returns only when they are closed. A
// test therefore queues its answers first; the timers then run inside the modal loop and leave
// what they saw in the test's variables, which must live until the answer has come. The window and
// its private settings are made anew for each test.
QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A tool that cannot start, or does not end within a minute, leaves the text empty or cut
    // short; the callers' contains() checks then fail.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Cancels the pages' progress once it shows; shownAfter gets how long it
// took to show, from the start.
void CancelProgressWhenShown(const QElapsedTimer& start, qint64* shownAfter)
{
    // Called straight before the click that starts the work, so the first look finds nothing and
    // the timer tries again every 10 ms. The timer refers to the caller's start and shownAfter, so
    // both must outlive the wait.
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    // The file dialog or its replace question may be the active modal widget first; the cast gives
    // null for those, and the wait goes on.
    if (progress == nullptr || progress->objectName() != u"pageProgress"_qs) {
        QTimer::singleShot(10,
                           [&start, shownAfter] { CancelProgressWhenShown(start, shownAfter); });
        return;
    }
    *shownAfter = start.elapsed();
    QTest::mouseClick(progress->findChild<QPushButton*>(u"cancelButton"_qs), Qt::LeftButton);
}

// Says yes to the file dialog's question whether to replace a file.
void ReplaceWhenAsked(bool* asked)
{
    // A zero timer runs on the next pass of the event loop, and posts itself again until a box
    // with a Yes button is the active modal widget.
    QTimer::singleShot(0, [asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->button(QMessageBox::Yes) == nullptr) {
            ReplaceWhenAsked(asked);
            return;
        }
        *asked = true;
        box->button(QMessageBox::Yes)->click();
    });
}

// Says yes to the file dialog's question whether to replace a file, then
// closes the message that follows; heard gets that message's text.
void ReplaceThenDismiss(QString* heard)
{
    // One function serves both boxes in turn: after the Yes it queues itself again, and the next
    // message box is met on a later pass.
    QTimer::singleShot(0, [heard] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ReplaceThenDismiss(heard);
            return;
        }
        // The Yes button tells the two apart: a box that has one is the question, a box without
        // one is the message to be read and closed.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            yes->click();
            ReplaceThenDismiss(heard);
            return;
        }
        *heard = box->text();
        box->accept();
    });
}

// The dialog stays open when this returns and belongs to the main window, so the caller must not
// delete it. A failure ends the whole run through qFatal, because QVERIFY returns without a value
// and cannot stand in a function that returns a pointer.
GoodTableDialog* OpenTable(Main& main)
{
    Child<QAction>(main, "mnTable")->trigger();
    auto* table = main.findChild<GoodTableDialog*>();
    if (table == nullptr || !table->isVisible())
        qFatal("the table dialog did not open");
    return table;
}

}  // namespace

class TestPagePrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadFonts(); }
    void init()
    {
        // The script is stored before the window is made, and the tests that never switch script
        // expect its texts in Unicode.
        hive = std::make_unique<PrivateHive>();
        PrivateHive::Store("Language", ruler::kUnicode);
        main = ShownMain();
    }
    void cleanup()
    {
        // The window goes first, so that its private settings are still there while it is torn
        // down.
        main.reset();
        hive.reset();
    }

    void theTextsFollowTheScript_data()
    {
        QTest::addColumn<int>("script");
        QTest::newRow("no accents") << int(ruler::kNoAccents);
        QTest::newRow("TCVN3") << int(ruler::kTcvn3);
        QTest::newRow("Unicode") << int(ruler::kUnicode);
    }
    // Both windows are opened before the script is clicked, so the test covers windows that have
    // to change their texts while open, not ones that start in the new script.
    void theTextsFollowTheScript()
    {
        QFETCH(int, script);
        const auto s = ruler::ScriptIndex(script);
        GoodTableDialog* table = OpenTable(*main);
        Child<QAction>(*main, "mnSheet")->trigger();
        auto* sheet = main->findChild<SheetWindow*>();
        QVERIFY(sheet != nullptr);
        QTest::mouseClick(Option(*main, script), Qt::LeftButton);
        QCOMPARE(main->SelectedScript(), s);

        QCOMPARE(Child<QAction>(*main, "mnTable")->text(), Shown(u"Bảng cỡ &tốt", s));
        // The casts give the braced list one element type; a SheetWindow* and a GoodTableDialog*
        // side by side would not deduce.
        for (QWidget* window : {static_cast<QWidget*>(sheet), static_cast<QWidget*>(table)}) {
            QCOMPARE(Child<QPushButton>(*window, "printButton")->text(), Shown(u"In...", s));
            QCOMPARE(Child<QPushButton>(*window, "pdfButton")->text(), Shown(u"Xuất PDF...", s));
        }
        // The title is compared with the plain script text, without the & that marks the shortcut
        // letter in the menu's text.
        QCOMPARE(table->windowTitle(), ToQString(ruler::InScript(u"Bảng cỡ tốt", s)));
        QCOMPARE(Child<QLabel>(*table, "fromCaption")->text(), Shown(u"Từ (mm):", s));
        QCOMPARE(Child<QLabel>(*table, "toCaption")->text(), Shown(u"Đến (mm):", s));
        auto* rulers = Child<QComboBox>(*table, "rulerBox");
        QCOMPARE(rulers->count(), pages::kTableRulerChoices);
        // The tests pick a ruler by its index, so the order of the entries matters: entry 3 must
        // stay the one for all three rulers.
        QCOMPARE(rulers->itemText(3), Shown(u"Cả ba thước", s));
        // TCVN3 text uses codes of its own and reads right only in a font made for them, so the
        // family has to change together with the strings.
        QCOMPARE(table->font().family(), s == ruler::kTcvn3 ? Tcvn3FontFamily() : SansFontFamily());
    }

    // Each problem with the form is told in the dialog, and nothing is asked for.
    void theFormSaysWhatIsWrong_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("number");  // why a box holds no number
        using pages::GoodTableProblem;
        using text::NumberProblem;
        // A row spoils the form in one way only, so that the problem told can have just one cause;
        // here 100 is a good number and only "abc" is not.
        QTest::newRow("from") << u"abc"_qs << u"100"_qs << int(GoodTableProblem::kFromNotANumber)
                              << int(NumberProblem::kNotANumber);
        QTest::newRow("to") << u"0"_qs << u""_qs << int(GoodTableProblem::kToNotANumber)
                            << int(NumberProblem::kEmpty);
        // Both boxes hold numbers, hence kNone; 20000 is past the limit, while the preview test
        // below gets its pages for 15000.
        QTest::newRow("range") << u"0"_qs << u"20000"_qs << int(GoodTableProblem::kOutOfRange)
                               << int(NumberProblem::kNone);
        QTest::newRow("order") << u"900"_qs << u"800"_qs << int(GoodTableProblem::kFromAfterTo)
                               << int(NumberProblem::kNone);
        // A point and a comma together count as group separators, so "1.234,5" is turned down and
        // not read as 1234.5; the same mark twice, as in "8.10.5", is a problem of its own.
        QTest::newRow("grouped") << u"1.234,5"_qs << u"3000"_qs
                                 << int(GoodTableProblem::kFromNotANumber)
                                 << int(NumberProblem::kGroupSeparators);
        QTest::newRow("two marks")
            << u"0"_qs << u"8.10.5"_qs << int(GoodTableProblem::kToNotANumber)
            << int(NumberProblem::kTwoMarks);
    }
    void theFormSaysWhatIsWrong()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, problem);
        QFETCH(int, number);
        GoodTableDialog* table = OpenTable(*main);
        Child<QLineEdit>(*table, "fromBox")->setText(from);
        Child<QLineEdit>(*table, "toBox")->setText(to);
        // Nothing is queued to answer a file dialog here, so if one opened, its modal loop would
        // hold the test at this click.
        QTest::mouseClick(Child<QPushButton>(*table, "pdfButton"),
                          Qt::LeftButton);  // no dialog comes
        QCOMPARE(Child<QLabel>(*table, "problem")->text(),
                 ToQString(pages::ProblemText(
                     {pages::GoodTableProblem(problem), text::NumberProblem(number), {}},
                     ruler::kUnicode)));
        // The comparison above would also hold if both texts were empty, so the message must be
        // shown to say something.
        QVERIFY(!Child<QLabel>(*table, "problem")->text().isEmpty());
        Child<QLineEdit>(*table, "fromBox")->setText(u"700"_qs);
        Child<QLineEdit>(*table, "toBox")->setText(u"900"_qs);
        // With 700 to 900 the form is in order: Request() gives a value, and the message of the
        // failed try must be gone after it.
        QVERIFY(table->Request().has_value());
        QVERIFY(Child<QLabel>(*table, "problem")->text().isEmpty());
    }

    void theTableIsWrittenAsPdf()
    {
        // The folder and all in it are removed when this goes out of scope, so the PDF has to be
        // read before the test returns.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"table.pdf"_qs);
        GoodTableDialog* table = OpenTable(*main);
        Child<QComboBox>(*table, "rulerBox")->setCurrentIndex(1);  // 42.9 cm
        Child<QLineEdit>(*table, "fromBox")->setText(u"700"_qs);
        Child<QLineEdit>(*table, "toBox")->setText(u"1500"_qs);
        bool picked = false;
        // Queued before the click, since the click does not return until the file dialog has been
        // answered.
        PickWhenAsked(pdf, &picked);
        QTest::mouseClick(Child<QPushButton>(*table, "pdfButton"), Qt::LeftButton);
        QVERIFY(picked);
        const QString text = PdfText(pdf);
        // The searched text stops at 42, before the decimal mark, so it matches whether the length
        // is printed as 42,9 or 42.9. On failure the whole text of the PDF is shown.
        QVERIFY2(text.contains(u"Cỡ tốt trên thước 42"_qs), qPrintable(text));
        QVERIFY(text.contains(u"từ 700 đến 1500 mm"_qs));
        QVERIFY(text.contains(u"Bàn, Tài"_qs));
    }

    void theSheetIsWrittenAsPdf()
    {
        QTemporaryDir folder;
        sheet::Sheet content{u"Nhà cô Hoa", 5, {{u"Cửa bếp", "door", {810, 2120}, false, {}, 0}}};
        const QString json = folder.filePath(u"sheet.json"_qs);
        QFile file(json);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(sheet::SheetJson(content)));
        // Closing writes out the buffer, so the sheet window reads the full file, and lets the
        // same QFile be opened again for reading at the end.
        file.close();
        Child<QAction>(*main, "mnSheet")->trigger();
        auto* sheet = main->findChild<SheetWindow*>();
        QVERIFY(sheet != nullptr);
        // Nothing to print until the sheet has an item.
        QVERIFY(!Child<QPushButton>(*sheet, "printButton")->isEnabled());
        QVERIFY(!Child<QPushButton>(*sheet, "pdfButton")->isEnabled());
        bool opened = false;
        PickWhenAsked(json, &opened);
        QTest::mouseClick(Child<QPushButton>(*sheet, "openButton"), Qt::LeftButton);
        QVERIFY(opened);
        // The buttons are looked at again only after the sheet is known to hold its one item,
        // which is what should enable them.
        QCOMPARE(sheet->CurrentSheet().items.size(), 1u);

        QVERIFY(Child<QPushButton>(*sheet, "printButton")->isEnabled());
        const QString pdf = folder.filePath(u"sheet.pdf"_qs);
        bool picked = false;
        PickWhenAsked(pdf, &picked);
        QTest::mouseClick(Child<QPushButton>(*sheet, "pdfButton"), Qt::LeftButton);
        QVERIFY(picked);
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(u"Nhà cô Hoa"_qs), qPrintable(text));
        QVERIFY(text.contains(u"Cửa bếp"_qs));
        // These words stand nowhere in the content written above, so finding them shows that the
        // PDF holds more than the sheet's own labels.
        QVERIFY(text.contains(u"Nhân lộc"_qs));

        // The sheet's own file as the PDF: refused and told, the sheet as it was.
        QString heard;
        // The file exists already, so the file dialog first asks whether to replace it; the
        // refusal comes only after that Yes. Both answers must be waiting before the click.
        ReplaceThenDismiss(&heard);
        PickWhenAsked(json, &picked);
        QTest::mouseClick(Child<QPushButton>(*sheet, "pdfButton"), Qt::LeftButton);
        QVERIFY2(heard.contains(u"chính tệp bảng kích thước"_qs), qPrintable(heard));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared with a fresh SheetJson of the same content, so even a partly
        // overwritten file would show.
        QCOMPARE(file.readAll().toStdString(), sheet::SheetJson(content));
    }

    // Pages that take long show their progress after half a second; Cancel
    // stops them, and leaves no file, whole or partial, nor a twin of one.
    void aLongPdfIsCancelledAndLeavesNoFile()
    {
        QTemporaryDir folder;
        SheetWindow* sheet = LongSheet(folder);
        const QString pdf = folder.filePath(u"long.pdf"_qs);
        ExportCancelled(*sheet, pdf);
        QVERIFY(!QFileInfo::exists(pdf));
        // The whole folder is listed, not just the PDF's name, so a leftover under another name is
        // found too.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"long.json"_qs});
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Cancelled over a PDF that was there, that PDF is kept as it was.
    void aCancelledPdfKeepsTheOneItWouldReplace()
    {
        QTemporaryDir folder;
        SheetWindow* sheet = LongSheet(folder);
        const QString pdf = folder.filePath(u"long.pdf"_qs);
        // The old file need not be a real PDF; it is only compared byte for byte afterwards.
        WriteFile(pdf, "%PDF-1.4 the old one");
        bool replacing = false;
        // The replace question comes up inside ExportCancelled, so its answer has to be waiting
        // before that call.
        ReplaceWhenAsked(&replacing);
        ExportCancelled(*sheet, pdf);
        QVERIFY(replacing);
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("%PDF-1.4 the old one"));
        // entryList sorts by name by default, which puts long.json before long.pdf.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{u"long.json"_qs, u"long.pdf"_qs}));
    }

    // Cancelled while the preview is made, the preview closes.
    void aLongPreviewIsCancelledAndCloses()
    {
        QTemporaryDir folder;
        SheetWindow* sheet = LongSheet(folder);
        QElapsedTimer start;
        start.start();
        // Stays -1 if the progress never shows, and the check against kShowAfterMs then fails.
        qint64 shownAfter = -1;
        CancelProgressWhenShown(start, &shownAfter);
        QTest::mouseClick(Child<QPushButton>(*sheet, "printButton"), Qt::LeftButton);
        QVERIFY(shownAfter >= PageProgressDialog::kShowAfterMs);
        // The preview may close on a later pass of the event loop than the cancelled progress, so
        // this keeps trying for a while instead of looking once.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // A preview that was merely hidden would still be found as a child, so this asks for it to
        // be deleted.
        QVERIFY(main->findChild<QPrintPreviewDialog*>() == nullptr);
    }

    // "In..." shows the preview, with the pages the layer lays out; it
    // prints from there through the system's print dialog.
    void printingShowsThePreview()
    {
        GoodTableDialog* table = OpenTable(*main);
        Child<QComboBox>(*table, "rulerBox")->setCurrentIndex(3);  // all three
        Child<QLineEdit>(*table, "fromBox")->setText(u"0"_qs);
        Child<QLineEdit>(*table, "toBox")->setText(u"15000"_qs);
        int pages = -1;
        // The click below stays in the preview's modal loop until ClosePreview, run from this
        // timer, has counted the pages and closed it.
        QTimer::singleShot(0, [&pages] { ClosePreview(&pages); });
        QTest::mouseClick(Child<QPushButton>(*table, "printButton"), Qt::LeftButton);
        // As many as the same pages written as PDF, on the same A4 layout.
        QTemporaryDir folder;
        int written = 0;
        QCOMPARE(
            WritePdf(folder.filePath(u"t.pdf"_qs).toStdU16String(), {}, u"t"_qs, ruler::kUnicode,
                     [&](pages::PageSurface& surface) {
                         // The page count goes back to WritePdf as the drawing's result and is
                         // kept here as well, to be compared with the preview's.
                         written =
                             pages::DrawGoodSizePages({pages::TableRuler::kAll, 0, 15000},
                                                      TodaysPageOptions(ruler::kUnicode), surface);
                         return written;
                     }),
            sheet::SheetFileProblem::kNone);
        // With a single page the counts could agree by chance, so the range has to fill more than
        // one.
        QVERIFY(written > 1);
        QCOMPARE(pages, written);
    }

private:
    // The sheet window over 2,000 items, opened from a file in folder.
    SheetWindow* LongSheet(const QTemporaryDir& folder)
    {
        sheet::Sheet content{u"Dài", 5, {}};
        // The widths run through 810 to 906 mm and start over: item 96 gets 906, item 97 gets 810
        // again. The number of items is what makes the pages take longer than the progress waits
        // before it shows.
        for (int i = 0; i < 2000; ++i)
            content.items.push_back({u"Cửa", "door", {810.0 + i % 97, 2120}, false, {}, 0});
        const QString json = folder.filePath(u"long.json"_qs);
        WriteFile(json, QByteArray::fromStdString(sheet::SheetJson(content)));
        main->ShowSheetFile(std::filesystem::path(json.toStdU16String()));
        auto* sheet = main->findChild<SheetWindow*>();
        // A sheet that opened with fewer items might be done before the progress shows, and the
        // cancel tests would wait for a dialog that never comes.
        if (sheet == nullptr || sheet->CurrentSheet().items.size() != content.items.size())
            qFatal("the long sheet did not open");
        return sheet;
    }

    // The file is closed when the QFile goes out of scope, so it can be read as soon as this
    // returns.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("a test file cannot be written");
    }

    // "Xuất PDF..." to pdf, cancelled once its progress shows, which it does
    // only after half a second.
    static void ExportCancelled(const SheetWindow& sheet, const QString& pdf)
    {
        // Both answers are queued before the click: the file dialog comes first, and the progress
        // only after a name is picked. A QVERIFY that fails in here marks the test as failed but
        // returns only to the caller.
        bool picked = false;
        PickWhenAsked(pdf, &picked);
        QElapsedTimer start;
        start.start();
        qint64 shownAfter = -1;
        CancelProgressWhenShown(start, &shownAfter);
        QTest::mouseClick(Child<QPushButton>(sheet, "pdfButton"), Qt::LeftButton);
        QVERIFY(picked);
        QVERIFY(shownAfter >= PageProgressDialog::kShowAfterMs);
    }

    // Counts the preview's pages once it shows, and closes it.
    static void ClosePreview(int* pages)
    {
        // While the preview is being made another modal widget, or none, may be active; the cast
        // then gives null and the look is repeated.
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr) {
            QTimer::singleShot(10, [pages] { ClosePreview(pages); });
            return;
        }
        QVERIFY(preview->objectName() == u"printPreview"_qs);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget != nullptr);
        *pages = widget->pageCount();
        // Ends the modal loop, so the pages must be counted before it.
        preview->reject();
    }

    // Declared before the window, so that it is destroyed after it even without cleanup().
    std::unique_ptr<PrivateHive> hive;
    std::unique_ptr<Main> main;
};

// The class is declared in this .cpp and has Q_OBJECT, so its moc output has to be included after
// it.
QTEST_MAIN(TestPagePrinting)
#include "test_page_printing.moc"

/*
 * Sends pages drawn by a callback to a PDF file or a printer. Both ways set the page layout first
 * and then go through Draw, which wraps the device in a surface and runs the callback. WritePdf
 * feeds the PDF's bytes into a file replacement; ExportPdf puts the file dialog, progress and
 * messages around it. PrintWithPreview draws the pages afresh whenever the preview asks for them.
 */
#include "qt/PagePrinting.h"

#include <QDate>
#include <QFileDialog>
#include <QIODevice>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/PageProgressDialog.h"
#include "qt/PainterPageSurface.h"
#include "qt/ScriptText.h"
#include "text/PathText.h"
#include "window/OutputFile.h"
#include "window/PageSurface.h"
#include "window/PageTexts.h"
#include "window/SheetWindowTitle.h"

namespace nox::qt {
namespace {

constexpr qreal kMarginMm = window::kPageMarginMm;  // as nox.exe prints
// Fine enough for any printer; the pen widths do not depend on it.
constexpr int kPdfDpi = 1200;
constexpr qreal kDialogPoints = 9;

// Gives 0 when the painter could not start on the device, which WritePdf takes as a failure. The
// surface is local, so painting has ended by the time this returns.
int Draw(QPagedPaintDevice& device, ruler::ScriptIndex script, const PageDrawing& draw)
{
    PainterPageSurface surface(device, script);
    return surface.IsActive() ? draw(surface) : 0;
}

// The PDF writer's bytes, straight into the durable writer's twin.
class ReplacementDevice : public QIODevice {
public:
    explicit ReplacementDevice(files::FileReplacement& replacement) : replacement(replacement) {}

protected:
    // The device is for writing only; -1 is QIODevice's answer for an error.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // All or nothing: the whole size is reported when the bytes were taken, else -1, never a
        // part.
        return replacement.Write(std::string_view(data, static_cast<std::size_t>(size))) ? size
                                                                                         : -1;
    }

private:
    // Not owned; the replacement must outlive the device.
    files::FileReplacement& replacement;
};

}  // namespace

window::PageOptions TodaysPageOptions(ruler::ScriptIndex script)
{
    // The date is read once per call, so pages drawn with one set of options carry the same date
    // even when drawing runs past midnight.
    const QDate today = QDate::currentDate();
    return {script, LocaleDecimalMark(), {today.year(), today.month(), today.day()}};
}

void UsePageLayout(QPagedPaintDevice& device)
{
    // Call this before a surface is made on the device: the surface measures the printable area
    // once, in its constructor.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

window::SheetFileProblem WritePdf(const std::filesystem::path& output,
                                  const std::filesystem::path& input, const QString& title,
                                  ruler::ScriptIndex script, const PageDrawing& draw)
{
    // The file is checked first, so that one that cannot be written is told, not painted.
    return window::WriteOutputFile(output, input, [&](files::FileReplacement& replacement) {
        // Declared before the writer, so that it is destroyed after it and is still there for the
        // writer's last bytes.
        ReplacementDevice device(replacement);
        device.open(QIODevice::WriteOnly);
        QPdfWriter writer(&device);
        // Set before drawing, since the surface takes its scale from the device's resolution when
        // it is made.
        writer.setResolution(kPdfDpi);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Nox"));
        UsePageLayout(writer);
        const int pages = Draw(writer, script, draw);  // the writer is done when its painter ends
        // Both are needed: pages may be drawn while their bytes fail to reach the file, and a
        // painter that did not start, or a drawing that was stopped, gives 0 pages.
        return pages > 0 && replacement.State().Written();
    });
}

void PrintWithPreview(QWidget* parent, const QString& title, ruler::ScriptIndex script,
                      const ProgressingDrawing& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    UsePageLayout(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(title);
    // The preview may ask more than once, for instance after a change of page layout, so each
    // request draws all the pages with a new progress dialog. Capturing by reference holds because
    // exec below does not return until the preview is closed.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
            PageProgressDialog progress(&preview, script);
            Draw(*target, script,
                 [&](window::PageSurface& surface) { return draw(surface, progress.Progress()); });
            // Queued, so that the preview closes after its own painting code has returned and not
            // in the middle of it.
            if (progress.Cancelled())
                QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
        });
    preview.exec();
}

void ExportPdf(QWidget* parent, const std::filesystem::path& input, const QString& title,
               ruler::ScriptIndex script, const ProgressingDrawing& draw)
{
    const window::PageTexts texts = window::PageTextsIn(script);
    // File dialogs keep the system's font, so their texts are Unicode.
    const window::PageTexts unicode = window::PageTextsIn(ruler::kUnicode);
    QFileDialog dialog(parent, ToQString(unicode.exportPdf),
                       ToQString(window::DocumentFileName(title.toStdU16String()))
                           + QStringLiteral(".pdf"),
                       ToQString(unicode.pdfFiles));
    dialog.setObjectName(QStringLiteral("pdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "pages" becomes "pages.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Passed as UTF-16, so that the path converts it itself and letters outside a local 8-bit
    // encoding are kept.
    const std::filesystem::path output(dialog.selectedFiles().front().toStdU16String());
    PageProgressDialog progress(parent, script);
    const window::SheetFileProblem problem =
        WritePdf(output, input, title, script,
                 [&](window::PageSurface& surface) { return draw(surface, progress.Progress()); });
    // Asked before the problem is looked at: a stopped drawing returns 0 pages and so counts as
    // not written, and the user would be told of a failure after pressing Cancel.
    if (progress.Cancelled())
        return;  // the durable writer has dropped what it had of the file
    // A split hard link comes here too, although its file was written; a plain failure to write
    // has its own text.
    if (problem != window::SheetFileProblem::kNone) {
        const std::u16string message =
            problem == window::SheetFileProblem::kCannotWrite
                ? texts.cannotWrite
                : window::SheetFileMessage(problem, text::ShownPath(output.filename()), script);
        QMessageBox box(QMessageBox::Warning, title, ShownText(message, script), QMessageBox::Ok,
                        parent);
        // The message is converted for the script, so the box needs that script's font to show it.
        box.setFont(ScriptFont(script, kDialogPoints));
        box.exec();
    }
}

}  // namespace nox::qt

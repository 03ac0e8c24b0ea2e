#include "qt/PagePrinting.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "fonts/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/PageProgressDialog.h"
#include "qt/PainterPageSurface.h"
#include "qt/ScriptText.h"
#include "window/PageSurface.h"
#include "window/PageTexts.h"

namespace nox::qt {
namespace {

constexpr qreal kMarginMm = window::kPageMarginMm;  // as nox.exe prints
// Fine enough for any printer; the pen widths do not depend on it.
constexpr int kPdfDpi = 1200;
constexpr qreal kDialogPoints = 9;

int Draw(QPagedPaintDevice& device, ruler::ScriptIndex script, const PageDrawing& draw)
{
    PainterPageSurface surface(device, script);
    return surface.IsActive() ? draw(surface) : 0;
}

}  // namespace

window::PageOptions TodaysPageOptions(ruler::ScriptIndex script)
{
    const QDate today = QDate::currentDate();
    return {script, LocaleDecimalMark(), {today.year(), today.month(), today.day()}};
}

void UsePageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

bool WritePdf(const QString& path, const QString& title, ruler::ScriptIndex script,
              const PageDrawing& draw)
{
    LoadFonts();
    // Opened first, so that a file that cannot be written is told, not painted.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Nox"));
    UsePageLayout(writer);
    const int pages = Draw(writer, script, draw);  // the writer is done when its painter ends
    file.close();
    return pages > 0 && file.error() == QFileDevice::NoError;
}

void PrintWithPreview(QWidget* parent, const QString& title, ruler::ScriptIndex script,
                      const ProgressingDrawing& draw)
{
    LoadFonts();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    UsePageLayout(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(title);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
            PageProgressDialog progress(&preview, script);
            Draw(*target, script,
                 [&](window::PageSurface& surface) { return draw(surface, progress.Progress()); });
            if (progress.Cancelled())
                QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
        });
    preview.exec();
}

void ExportPdf(QWidget* parent, const QString& title, ruler::ScriptIndex script,
               const ProgressingDrawing& draw)
{
    const window::PageTexts texts = window::PageTextsIn(script);
    // File dialogs keep the system's font, so their texts are Unicode.
    const window::PageTexts unicode = window::PageTextsIn(ruler::kUnicode);
    QFileDialog dialog(parent, ToQString(unicode.exportPdf), title + QStringLiteral(".pdf"),
                       ToQString(unicode.pdfFiles));
    dialog.setObjectName(QStringLiteral("pdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    PageProgressDialog progress(parent, script);
    const bool written = WritePdf(path, title, script, [&](window::PageSurface& surface) {
        return draw(surface, progress.Progress());
    });
    if (progress.Cancelled()) {
        QFile::remove(path);  // what was written of it is no PDF
        return;
    }
    if (!written) {
        QMessageBox box(QMessageBox::Warning, title, ShownText(texts.cannotWrite, script),
                        QMessageBox::Ok, parent);
        box.setFont(ScriptFont(script, kDialogPoints));
        box.exec();
    }
}

}  // namespace nox::qt

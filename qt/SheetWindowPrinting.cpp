// SheetWindow: the sheet printed or written as PDF, as it stands on screen.
#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "qt/SheetWindow.h"
#include "ruler/ScriptCodec.h"
#include "window/SheetPages.h"
#include "window/SheetWindowTitle.h"

namespace nox::qt {

void SheetWindow::PrintPages(bool toPdf)
{
    // Made once, so every page drawn in this call has the same options. The lambda below refers to
    // them and to this window's sheet without copying, so draw may run only while this function
    // does.
    const window::PageOptions options = TodaysPageOptions(script);
    const QString title = ToQString(window::SheetDocumentName(sheet.title));
    const ProgressingDrawing draw = [this, &options](window::PageSurface& surface,
                                                     const window::PageProgress& progress) {
        return window::DrawSheetPages(sheet, options, surface, progress);
    };
    // Only the PDF export is given file, which is empty for a sheet not yet saved.
    if (toPdf)
        ExportPdf(this, file, title, script, draw);
    else
        PrintWithPreview(this, title, script, draw);
}

}  // namespace nox::qt

// SheetWindow: the sheet printed or written as PDF, as it stands on screen.
#include "pages/SheetPages.h"
#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "qt/SheetWindow.h"
#include "ruler/ScriptCodec.h"
#include "sheet/SheetWindowTitle.h"

namespace nox::qt {

void SheetWindow::PrintPages(bool toPdf)
{
    const pages::PageOptions options = TodaysPageOptions(script);
    const QString title = ToQString(sheet::SheetDocumentName(sheet.title));
    const ProgressingDrawing draw = [this, &options](pages::PageSurface& surface,
                                                     const pages::PageProgress& progress) {
        return pages::DrawSheetPages(sheet, options, surface, progress);
    };
    if (toPdf)
        ExportPdf(this, file, title, script, draw);
    else
        PrintWithPreview(this, title, script, draw);
}

}  // namespace nox::qt

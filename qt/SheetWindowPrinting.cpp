// SheetWindow: the sheet printed or written as PDF, as it stands on screen.
#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "qt/SheetWindow.h"
#include "ruler/ScriptCodec.h"
#include "window/SheetPages.h"

namespace nox::qt {

void SheetWindow::PrintPages(bool toPdf)
{
    const window::PageOptions options = TodaysPageOptions(script);
    // The document's name is no script's text: Unicode, as labels are kept.
    const QString title =
        ToQString(sheet.title.empty() ? window::SheetTextsIn(ruler::kUnicode).title : sheet.title);
    const PageDrawing draw = [this, &options](window::PageSurface& surface) {
        return window::DrawSheetPages(sheet, options, surface);
    };
    if (toPdf)
        ExportPdf(this, file, title, script, draw);
    else
        PrintWithPreview(this, title, script, draw);
}

}  // namespace nox::qt

// SheetWindow: the sheet on paper. "In..." prints through the system's print
// dialog; "Xuất PDF..." is the same dialog with Windows' PDF printer chosen
// first, which asks for the file.
#include "pages/SheetPages.h"
#include "sheet/SheetTexts.h"
#include "sheet/SheetWindowTitle.h"
#include "win32/PagePrinting.h"
#include "win32/SheetWindow.h"

namespace nox::win32 {

void SheetWindow::Print(const wchar_t* printer)
{
    const pages::PageOptions options = PageOptionsNow(shownScript);
    const std::u16string name = sheet::SheetDocumentName(sheet.title);
    const PrintResult result = PrintPages(
        hwnd, name, shownScript,
        [this, &options](pages::PageSurface& page, const pages::PageProgress& progress) {
            pages::DrawSheetPages(sheet, options, page, progress);
        },
        printer);
    if (result == PrintResult::kFailed)
        TellPrintFailure(hwnd, shownScript);
}

}  // namespace nox::win32

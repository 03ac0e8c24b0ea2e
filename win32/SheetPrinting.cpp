// SheetWindow: the sheet on paper. "In..." prints through the system's print
// dialog; "Xuất PDF..." is the same dialog with Windows' PDF printer chosen
// first, which asks for the file.
#include "win32/PagePrinting.h"
#include "win32/SheetWindow.h"
#include "window/SheetPages.h"
#include "window/SheetTexts.h"
#include "window/SheetWindowTitle.h"

namespace nox::win32 {

void SheetWindow::Print(const wchar_t* printer)
{
    const window::PageOptions options = PageOptionsNow(shownScript);
    const std::u16string name = window::SheetDocumentName(sheet.title);
    const PrintResult result = PrintPages(
        hwnd, name, shownScript,
        [this, &options](window::PageSurface& page, const window::PageProgress& progress) {
            window::DrawSheetPages(sheet, options, page, progress);
        },
        printer);
    if (result == PrintResult::kFailed)
        TellPrintFailure(hwnd, shownScript);
}

}  // namespace nox::win32

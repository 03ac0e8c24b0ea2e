// SheetWindow: the sheet's title, typed in its box, and the window's title,
// which names the sheet and marks unsaved changes.
#include "win32/PlainWindows.h"

#include "text/PathText.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"
#include "window/SheetWindowTitle.h"

namespace nox::win32 {

// A title bar keeps the system font, as the main window's does.
void SheetWindow::ShowTitle()
{
    SetWindowTextU16(hwnd,
                     window::SheetWindowTitle(sheet.title, text::ShownPath(sheetFile.filename()),
                                              modified, shownScript));
}

// Only the title changes: the lines stay as they are.
void SheetWindow::TitleEdited()
{
    if (filling)
        return;
    sheet.title = WindowText(titleEdit);
    modified = true;
    ShowTitle();
}

}  // namespace nox::win32

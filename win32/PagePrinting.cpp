#include "win32/PagePrinting.h"

// The extended print dialog is declared only with COM's declarations.
#include <objbase.h>

#include <commdlg.h>

#include <cstring>
#include <string>

#include "win32/DecimalMark.h"
#include "win32/GdiHandle.h"
#include "win32/GdiPageSurface.h"
#include "win32/WideText.h"
#include "window/AccessibleText.h"
#include "window/PageTexts.h"

namespace nox::win32 {

namespace {

// The dialog's choice of printer, as it takes and gives it: a DEVNAMES block
// of the driver, device and port names. Null when no such printer is there,
// so that the dialog starts on the default printer.
HGLOBAL PrinterNames(const wchar_t* printer)
{
    if (printer == nullptr)
        return nullptr;
    if (const HDC probe = CreateICW(L"WINSPOOL", printer, nullptr, nullptr); probe != nullptr)
        DeleteDC(probe);
    else
        return nullptr;
    const std::wstring driver = L"winspool";
    const std::wstring device = printer;
    const std::size_t characters = driver.size() + 1 + device.size() + 1 + 1;  // port: empty
    HGLOBAL block =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + characters * sizeof(wchar_t));
    if (block == nullptr)
        return nullptr;
    auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
    auto* text = reinterpret_cast<wchar_t*>(names + 1);
    // Offsets count characters from the block's start.
    const auto offset = [names](const wchar_t* at) {
        return static_cast<WORD>(
            (reinterpret_cast<const char*>(at) - reinterpret_cast<const char*>(names))
            / sizeof(wchar_t));
    };
    names->wDriverOffset = offset(text);
    std::memcpy(text, driver.c_str(), (driver.size() + 1) * sizeof(wchar_t));
    text += driver.size() + 1;
    names->wDeviceOffset = offset(text);
    std::memcpy(text, device.c_str(), (device.size() + 1) * sizeof(wchar_t));
    text += device.size() + 1;
    names->wOutputOffset = offset(text);
    GlobalUnlock(block);
    return block;
}

// The pages onto a printer whose document has started; false on a failure.
bool PrintOn(HDC printer, ruler::ScriptIndex script, const DrawPages& draw)
{
    bool printed = StartPage(printer) > 0;
    if (!printed)
        return false;
    {
        GdiPageSurface surface(printer, PrinterGeometry(printer), script, [&printed, printer] {
            printed = EndPage(printer) > 0 && StartPage(printer) > 0 && printed;
            return printer;
        });
        draw(surface);
    }
    return EndPage(printer) > 0 && printed;
}

}  // namespace

PrintResult PrintPages(HWND owner, std::u16string_view documentName, ruler::ScriptIndex script,
                       const DrawPages& draw, const wchar_t* printer)
{
    PRINTDLGEXW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.hDevNames = PrinterNames(printer);
    // Every page, in as many copies as the printer makes itself.
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE
                   | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    dialog.nStartPage = START_PAGE_GENERAL;
    const HRESULT shown = PrintDlgExW(&dialog);
    GlobalFree(dialog.hDevMode);
    GlobalFree(dialog.hDevNames);
    const DcHandle dc(dialog.hDC);
    if (FAILED(shown))
        return PrintResult::kFailed;
    if (dialog.dwResultAction != PD_RESULT_PRINT || !dc)
        return PrintResult::kCancelled;

    const std::wstring name(documentName.begin(), documentName.end());
    DOCINFOW document{};
    document.cbSize = sizeof(document);
    document.lpszDocName = name.c_str();
    // The PDF printer asks for its file here; cancelling it fails the start.
    if (StartDocW(dc.get(), &document) <= 0)
        return GetLastError() == ERROR_CANCELLED ? PrintResult::kCancelled : PrintResult::kFailed;
    if (!PrintOn(dc.get(), script, draw)) {
        AbortDoc(dc.get());
        return PrintResult::kFailed;
    }
    return EndDoc(dc.get()) > 0 ? PrintResult::kPrinted : PrintResult::kFailed;
}

window::PageOptions PageOptionsNow(ruler::ScriptIndex script)
{
    SYSTEMTIME today{};
    GetLocalTime(&today);
    return {.script = script,
            .decimalMark = UserDecimalMark(),
            .date = {today.wYear, today.wMonth, today.wDay}};
}

void TellPrintFailure(HWND owner, ruler::ScriptIndex script)
{
    // A box is drawn in the system's font, which shows TCVN3 codes as other
    // letters: it is given the Unicode form.
    const std::wstring message =
        WideString(window::AccessibleText(window::PageTextsIn(script).cannotPrint, script));
    MessageBoxW(owner, message.c_str(), L"Nox", MB_OK | MB_ICONWARNING);
}

}  // namespace nox::win32

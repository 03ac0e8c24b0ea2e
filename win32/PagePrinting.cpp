#include "win32/PagePrinting.h"

// The extended print dialog is declared only with COM's declarations.
#include <objbase.h>

#include <commdlg.h>

#include <cstring>
#include <iterator>
#include <string>

#include "win32/DecimalMark.h"
#include "win32/GdiHandle.h"
#include "win32/GdiPageSurface.h"
#include "win32/PrintProgress.h"
#include "win32/SystemFunction.h"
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
    const HDC probe = CreateICW(L"WINSPOOL", printer, nullptr, nullptr);
    if (probe == nullptr)
        return nullptr;
    DeleteDC(probe);
    const std::wstring parts[] = {L"winspool", printer, L""};  // driver, device, port
    std::size_t characters = 0;
    for (const std::wstring& part : parts)
        characters += part.size() + 1;
    HGLOBAL block =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + characters * sizeof(wchar_t));
    if (block == nullptr)
        return nullptr;
    auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
    WORD* const offsets[] = {&names->wDriverOffset, &names->wDeviceOffset, &names->wOutputOffset};
    // Offsets count characters from the block's start.
    auto offset = static_cast<WORD>(sizeof(DEVNAMES) / sizeof(wchar_t));
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        *offsets[i] = offset;
        std::memcpy(reinterpret_cast<wchar_t*>(names) + offset, parts[i].c_str(),
                    (parts[i].size() + 1) * sizeof(wchar_t));
        offset = static_cast<WORD>(offset + parts[i].size() + 1);
    }
    GlobalUnlock(block);
    return block;
}

// The pages onto a printer whose document has started; false on a failure.
bool PrintOn(HDC printer, ruler::ScriptIndex script, const DrawPages& draw,
             const window::PageProgress& progress)
{
    bool printed = StartPage(printer) > 0;
    if (!printed)
        return false;
    {
        GdiPageSurface surface(printer, PrinterGeometry(printer), script, [&printed, printer] {
            printed = EndPage(printer) > 0 && StartPage(printer) > 0 && printed;
            return printer;
        });
        // A page that failed stops the rest.
        draw(surface, [&printed, &progress](int pages, int count) {
            return printed && progress(pages, count);
        });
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
    static const auto printDialog =
        SystemFunction<decltype(PrintDlgExW)>(L"comdlg32.dll", "PrintDlgExW");
    const HRESULT shown = printDialog != nullptr ? printDialog(&dialog) : E_FAIL;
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
    PrintProgress box(owner, dc.get(), script);
    const bool printed = PrintOn(dc.get(), script, draw, [&box, script](int pages, int count) {
        return box.Step(window::PageProgressText(pages, count, script));
    });
    // A cancelled document is dropped whole: AbortDoc ends the job with
    // nothing of it printed.
    if (box.Cancelled() || !printed) {
        AbortDoc(dc.get());
        return box.Cancelled() ? PrintResult::kCancelled : PrintResult::kFailed;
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

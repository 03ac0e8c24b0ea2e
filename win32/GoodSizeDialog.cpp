/*
 * Runs a form that is built once, in the constructor, and afterwards only shown and hidden, so its
 * fields keep what was typed. Start and FollowScript put the texts, the font and the list of
 * rulers into the current script. A button's command reaches OnMessage, which calls Print; that
 * reads the fields afresh, shows the problem if there is one, and otherwise hands PrintPages a
 * callback that draws the pages.
 */
#include "win32/GoodSizeDialog.h"

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "pages/GoodSizePages.h"
#include "pages/PageTexts.h"
#include "sheet/SheetTexts.h"
#include "win32/ChildControls.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/PagePrinting.h"
#include "win32/WideText.h"
#include "win32/WindowPlace.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxGoodSizes";
constexpr double kPoints = 9;
constexpr COLORREF kProblemColour = RGB(0xC0, 0, 0);

// The form's measures, in pixels at 96 DPI.
constexpr int kMargin = 12;
constexpr int kCaptionWidth = 110;
constexpr int kFieldWidth = 200;
constexpr int kRowHeight = 24;
constexpr int kRowStep = 30;
constexpr int kButtonWidth = 96;

enum : int {
    // Starts well above IDOK and IDCANCEL, which arrive through the same WM_COMMAND switch.
    kRulerId = 100,
    kFromId,
    kToId,
    kPrintId,
    kPdfId,
};

}  // namespace

// marginMm is kept as a reference and read at each print, so a later change counts without a call
// here; the variable must outlive the dialog.
GoodSizeDialog::GoodSizeDialog(HINSTANCE instance, HWND owner, const double& marginMm)
    : OwnedDialog(owner),
      marginMm(marginMm)
{
    CreateDialogWindow(instance, kClassName, owner);
    CreateControls(instance);
}

void GoodSizeDialog::CreateControls(HINSTANCE instance)
{
    // Made in the order of the form, which is the order of the Tab key.
    rulerCaption = MakeCaption(hwnd, instance);
    rulerBox = MakeControl(hwnd, instance, WC_COMBOBOXW, WS_TABSTOP | CBS_DROPDOWNLIST, kRulerId);
    fromCaption = MakeCaption(hwnd, instance);
    fromEdit = MakeControl(hwnd, instance, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kFromId,
                           WS_EX_CLIENTEDGE);
    toCaption = MakeCaption(hwnd, instance);
    toEdit =
        MakeControl(hwnd, instance, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kToId, WS_EX_CLIENTEDGE);
    problemLabel = MakeCaption(hwnd, instance);
    printButton = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, kPrintId);
    pdfButton = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, kPdfId);
    // With IDCANCEL as its id, the button shares its command with the Esc key of dialog keyboard
    // handling.
    closeButton = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
    SetWindowTextW(fromEdit, std::to_wstring(pages::kFirstTableFromMm).c_str());
    SetWindowTextW(toEdit, std::to_wstring(pages::kFirstTableToMm).c_str());
    LayOut();
}

void GoodSizeDialog::LayOut()
{
    const UINT dpi = WindowDpi(hwnd);
    const auto px = [dpi](int pixels96) { return ScaledToDpi(pixels96, dpi); };
    const int fieldLeft = px(kMargin + kCaptionWidth);
    const int width = px(kCaptionWidth + kFieldWidth);
    int top = px(kMargin);
    // Places one caption and its field, then moves top down a row, so the order of the calls is
    // the order on the form.
    const auto row = [&](HWND caption, HWND field, int fieldHeight = kRowHeight) {
        MoveWindow(caption, px(kMargin), top, px(kCaptionWidth), px(kRowHeight), FALSE);
        MoveWindow(field, fieldLeft, top, px(kFieldWidth), px(fieldHeight), FALSE);
        top += px(kRowStep);
    };
    constexpr int kListHeight = 160;  // a combo box's height includes its list
    row(rulerCaption, rulerBox, kListHeight);
    row(fromCaption, fromEdit);
    row(toCaption, toEdit);
    MoveWindow(problemLabel, px(kMargin), top, width, px(kRowHeight), FALSE);
    top += px(kRowStep);
    // The buttons end flush with the fields' right edge. At 96 DPI that is 12 + 310 - 288 - 12 =
    // 22, so they start at 22, 124 and 226, and the last ends at 322.
    int left = px(kMargin) + width - 3 * px(kButtonWidth) - 2 * px(kMargin / 2);
    for (HWND button : {printButton, pdfButton, closeButton}) {
        MoveWindow(button, left, top, px(kButtonWidth), px(kRowHeight), FALSE);
        left += px(kButtonWidth + kMargin / 2);
    }
    FitToClient(hwnd, width + 2 * px(kMargin), top + px(kRowHeight + kMargin), dpi);
    // The moves above do not repaint; this does it once for the whole form.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void GoodSizeDialog::Start(ruler::ScriptIndex script)
{
    // Comes first because it fills the list, and an entry can be chosen only once it is there.
    FollowScript(script);
    if (Shown()) {
        SetForegroundWindow(hwnd);
        return;
    }
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is chosen; a choice already made is
    // left alone.
    if (SendMessageW(rulerBox, CB_GETCURSEL, 0, 0) < 0)
        SendMessageW(rulerBox, CB_SETCURSEL, 0, 0);
    ShowCentred(fromEdit);
}

void GoodSizeDialog::FollowScript(ruler::ScriptIndex script)
{
    dialogScript = script;
    const pages::PageTexts texts = pages::PageTextsIn(script);
    // Held in a local until every control has been given it, as the controls still use the font in
    // scriptFont up to then.
    FontHandle font = ScriptFont(script, kPoints, WindowDpi(hwnd));
    // A title bar keeps the system font, as the main window's does.
    SetWindowTextU16(hwnd, texts.tableTitle);
    const auto caption = [&font](HWND control, const std::u16string& text) {
        SetCaption(control, font.get(), text);
    };
    caption(rulerCaption, texts.ruler);
    caption(fromCaption, texts.from);
    caption(toCaption, texts.to);
    caption(printButton, texts.print);
    caption(pdfButton, texts.exportPdf);
    caption(closeButton, texts.close);
    for (HWND edit : {fromEdit, toEdit})
        SetControlFont(edit, font.get());
    SetControlFont(problemLabel, font.get());

    std::vector<std::u16string> rulers;
    // Entries go in by the number of their TableRuler, because Reading turns the chosen index
    // straight back into one. A change to this order must be made there too.
    for (int i = 0; i < pages::kTableRulerChoices; ++i) {
        const auto choice = static_cast<pages::TableRuler>(i);
        rulers.push_back(choice == pages::TableRuler::kAll
                             ? texts.allRulers
                             : sheet::RulerText(pages::RulerLengthOf(choice), UserDecimalMark())
                                   + u" cm");
    }
    RefillComboBox(rulerBox, font.get(), rulers);
    // An earlier problem would still be worded in the former script, so it is cleared; the next
    // Print writes it anew.
    SetWindowTextW(problemLabel, L"");
    // The assignment deletes the former font, so it must stay after the last control has changed
    // over.
    scriptFont = std::move(font);  // the controls hold the new one now
}

pages::GoodTableReading GoodSizeDialog::Reading() const
{
    const LRESULT chosen = SendMessageW(rulerBox, CB_GETCURSEL, 0, 0);
    // No choice, or an index out of range, counts as the first ruler choice rather than being cast
    // to a value the enum lacks.
    const auto ruler = static_cast<pages::TableRuler>(
        chosen >= 0 && chosen < pages::kTableRulerChoices ? static_cast<int>(chosen) : 0);
    return pages::ReadGoodTableForm(ruler, WindowText(fromEdit), WindowText(toEdit),
                                    UserDecimalMark());
}

void GoodSizeDialog::Print(const wchar_t* printer)
{
    pages::GoodTableReading reading = Reading();
    reading.request.marginMm = marginMm;
    // Written before the check, so each attempt replaces the message of the one before.
    SetWindowTextU16(problemLabel, pages::ProblemText(reading, dialogScript));
    if (reading.problem != pages::GoodTableProblem::kNone)
        return;
    // Taken once, so the document's name and the drawn pages use the same decimal mark.
    const pages::PageOptions options = PageOptionsNow(dialogScript);
    // The spooler shows the document's name in the system's font.
    const std::u16string name =
        pages::TableHeading(reading.request, ruler::kUnicode, options.decimalMark);
    const PrintResult result = PrintPages(
        hwnd, name, dialogScript,
        [&reading, &options](pages::PageSurface& page, const pages::PageProgress& progress) {
            pages::DrawGoodSizePages(reading.request, options, page, progress);
        },
        printer);
    // Only kFailed brings up a message; other results end quietly.
    if (result == PrintResult::kFailed)
        TellPrintFailure(hwnd, dialogScript);
}

void GoodSizeDialog::End()
{
    // Lets Close, Esc and the title bar all end here, with nothing done when the form is already
    // hidden.
    if (!Shown())
        return;
    HideToOwner();
}

LRESULT GoodSizeDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // Enter is the default button's, the print.
        switch (LOWORD(wParam)) {
        case kPrintId:
        case IDOK:
            Print(nullptr);
            break;
        case kPdfId:
            Print(kPdfPrinter);
            break;
        case IDCANCEL:
            End();
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        // Only the problem label is coloured here; the other statics go on to WindowBase. The text
        // background matches the brush, so no patch shows behind the letters. The brush belongs to
        // the system and must not be deleted.
        if (reinterpret_cast<HWND>(lParam) == problemLabel) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kProblemColour);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    case WM_CLOSE:
        // Returning 0 without the default handling, which would destroy the window, keeps the
        // controls for the next Start.
        End();
        return 0;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

}  // namespace nox::win32

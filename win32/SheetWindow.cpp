// SheetWindow: the window, its controls, their fonts and places, its
// messages and its script.
#include "win32/SheetWindow.h"

#include "win32/PlainWindows.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "pages/PageTexts.h"
#include "sheet/SheetCheck.h"
#include "win32/ChildControls.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/PagePrinting.h"
#include "win32/SheetItemDialog.h"
#include "win32/WideText.h"
#include "win32/WindowPlace.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxSheet";
// The size in points of every font CreateFonts makes: the text, the Unicode and the four verdict
// fonts.
constexpr double kPoints = 9;
// Pixels at 96 DPI: the first size, as the Qt program's, and the form's measures.
constexpr int kFirstWidth = 1180;
constexpr int kFirstHeight = 520;
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kGroupGap = 24;  // between the item buttons and the file buttons
constexpr int kRowHeight = 26;
constexpr int kButtonPadding = 16;
constexpr int kMarginBoxWidth = 70;

// OnCommand tells the controls apart by these. They start above IDOK (1) and IDCANCEL (2), which
// IsDialogMessageW can send for Enter and Escape; those two fall into OnCommand's default and do
// nothing.
enum : int {
    kListId = 100,
    kAddId,
    kEditId,
    kRemoveId,
    kUpId,
    kDownId,
    kOpenId,
    kRecentId,
    kSaveId,
    kSaveAsId,
    kExportId,
    kMarginId,
    kTitleId,
    kPrintId,
    kPdfId,
};

HWND Button(HWND parent, HINSTANCE instance, int id)
{
    return MakeControl(parent, instance, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, id);
}

// The width a control's text needs in its font.
int TextWidth(HWND control)
{
    // Needs the control's caption and font to be set already, so FollowScript calls LayOut last. A
    // new DC holds the system font, so the control's own is selected first; DT_CALCRECT then only
    // measures and draws nothing.
    const std::u16string text = WindowText(control);
    HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT rect{};
    DrawTextW(dc, Wide(text), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return rect.right - rect.left;
}

}  // namespace

// Makes the window hidden, its buttons still without captions or fonts. Load gives it those and
// its first size when it is first shown.
SheetWindow::SheetWindow(HINSTANCE instance, HWND owner, const ruler::ScriptQuery& script,
                         window::SettingsStore& store, double programMarginMm,
                         std::function<void(double)> lengthChosen,
                         std::function<void(double)> marginChosen)
    : moduleInstance(instance),
      scriptQuery(script),
      settingsStore(store),
      onLengthChosen(std::move(lengthChosen)),
      onMarginChosen(std::move(marginChosen)),
      programMargin(programMarginMm)
{
    // Before CreateControls, which puts this margin in the margin box.
    sheet.marginMm = programMargin;
    WNDCLASSEXW sheetClass{};
    sheetClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class may name a system colour instead of a brush, as the colour's index plus one.
    sheetClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    sheetClass.lpszClassName = kClassName;
    sheetClass.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(owner, GCLP_HICON));
    sheetClass.hIconSm = reinterpret_cast<HICON>(GetClassLongPtrW(owner, GCLP_HICONSM));
    RegisterWindowClass(instance, sheetClass);
    // Owned by the main window: above it, out of the task bar, gone with it.
    CreateOwnWindow(instance, kClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                    WS_EX_CONTROLPARENT, owner);
    CreateControls(instance);
}

// Defined here, where SheetItemDialog is a complete type, as deleting the dialog requires.
SheetWindow::~SheetWindow() = default;

void SheetWindow::Load()
{
    // Only the first showing sizes and centres the window; later ones keep the size and place the
    // user gave it.
    if (loaded)
        return;
    loaded = true;
    const UINT dpi = WindowDpi(hwnd);
    const SIZE frame =
        FrameSizeFor(hwnd, ScaledToDpi(kFirstWidth, dpi), ScaledToDpi(kFirstHeight, dpi), dpi);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // No larger than the primary monitor's work area, and centred in it. With a task bar of 60
    // pixels at the left of a screen 1920 wide, a window 1200 wide starts at (60 + 1920 - 1200) /
    // 2 = 390.
    const int width = std::min<int>(frame.cx, area.right - area.left);
    const int height = std::min<int>(frame.cy, area.bottom - area.top);
    SetWindowPos(hwnd, nullptr, (area.left + area.right - width) / 2,
                 (area.top + area.bottom - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FollowScript();
}

void SheetWindow::CreateControls(HINSTANCE instance)
{
    // Made in the order of the Tab key.
    addButton = Button(hwnd, instance, kAddId);
    editButton = Button(hwnd, instance, kEditId);
    removeButton = Button(hwnd, instance, kRemoveId);
    upButton = Button(hwnd, instance, kUpId);
    downButton = Button(hwnd, instance, kDownId);
    openButton = Button(hwnd, instance, kOpenId);
    recentButton = Button(hwnd, instance, kRecentId);
    saveButton = Button(hwnd, instance, kSaveId);
    saveAsButton = Button(hwnd, instance, kSaveAsId);
    exportButton = Button(hwnd, instance, kExportId);
    printButton = Button(hwnd, instance, kPrintId);
    pdfButton = Button(hwnd, instance, kPdfId);
    marginCaption =
        MakeControl(hwnd, instance, WC_STATICW, SS_RIGHT | SS_NOPREFIX | SS_CENTERIMAGE);
    marginBox = std::make_unique<NumberBox>(hwnd, instance, kMarginId, ruler::kMinMarginMm,
                                            ruler::kMaxMarginMm);
    marginBox->SetValue(sheet.marginMm);
    // The margin MarginTyped goes back to when the typed text is refused. OnCommand takes it
    // afresh each time the box gets the focus.
    marginBeforeTyping = sheet.marginMm;
    titleCaption = MakeCaption(hwnd, instance);
    titleEdit = MakeControl(hwnd, instance, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kTitleId,
                            WS_EX_CLIENTEDGE);
    CreateList(instance);
    summaryLabel = MakeControl(hwnd, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
    note = MakeControl(hwnd, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
}

// The place of a verdict font says its look: 0 plain, 1 underlined, 2 bold, 3 bold and underlined.
// CellFont works out the same index, 2 for an item's line plus 1 for an underlined verdict, so the
// two must change together.
void SheetWindow::CreateFonts(ruler::ScriptIndex script)
{
    const UINT dpi = WindowDpi(hwnd);
    textFont = ScriptFont(script, kPoints, dpi);
    unicodeFont = ScriptFont(ruler::kUnicode, kPoints, dpi);
    for (std::size_t i = 0; i < verdictFonts.size(); ++i)
        verdictFonts[i] =
            ScriptFont(script, kPoints, dpi, {.bold = i >= 2, .underline = i % 2 == 1});
}

void SheetWindow::Show()
{
    Load();
    // SW_SHOW would leave a minimised window minimised.
    ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd);
    // While the item dialog is open this window is disabled, so the dialog has to be the one in
    // front to take the keys.
    if (dialog && dialog->Shown())
        SetForegroundWindow(dialog->Handle());
}

// Brings everything shown up to date, not the script alone: Changed calls it after an edit, and
// Fill in it checks the sheet again. The order matters: the script chooses the fonts and texts,
// Fill measures columns in those fonts, and LayOut measures the captions.
void SheetWindow::FollowScript()
{
    shownScript = scriptQuery.SelectedScript();
    const sheet::SheetTexts texts = sheet::SheetTextsIn(shownScript);
    // The controls let go of the old fonts before they go.
    FontHandle oldFont = std::move(textFont);
    // The old handles live until the end of this method. By then each control has its new font; a
    // control does not copy the font it is given, so deleting one still in use would spoil its
    // text.
    FontHandle oldUnicodeFont = std::move(unicodeFont);
    std::array<FontHandle, 4> oldVerdictFonts = std::move(verdictFonts);
    CreateFonts(shownScript);
    ShowTitle();
    const auto caption = [this](HWND control, const std::u16string& text) {
        SetCaption(control, textFont.get(), text);
    };
    caption(addButton, texts.add);
    caption(editButton, texts.edit);
    caption(removeButton, texts.remove);
    caption(upButton, texts.moveUp);
    caption(downButton, texts.moveDown);
    caption(openButton, texts.open);
    caption(recentButton, texts.recent);
    caption(saveButton, texts.save);
    caption(saveAsButton, texts.saveAs);
    caption(exportButton, texts.exportCsv);
    const pages::PageTexts pageTexts = pages::PageTextsIn(shownScript);
    caption(printButton, pageTexts.print);
    caption(pdfButton, pageTexts.exportPdf);
    caption(marginCaption, texts.margin);
    caption(note, texts.traditionNote);
    caption(titleCaption, texts.sheetTitle);
    // The title is read from this box into the sheet without conversion, so it keeps the Unicode
    // font whatever script is shown.
    SetControlFont(titleEdit, unicodeFont.get());
    // Only the font: ShowSummary sets the text, at the end of Fill.
    SetControlFont(summaryLabel, textFont.get());
    marginBox->SetFont(textFont.get());
    // Before Fill, which asks the list's header for its font to fit the columns.
    SetControlFont(list, textFont.get());
    SetHeadings();
    if (dialog && dialog->Shown())
        dialog->FollowScript(shownScript);
    Fill();
    LayOut();
}

void SheetWindow::LayOut()
{
    const UINT dpi = WindowDpi(hwnd);
    const auto px = [dpi](int pixels96) { return ScaledToDpi(pixels96, dpi); };
    RECT client{};
    GetClientRect(hwnd, &client);
    const int rowHeight = px(kRowHeight);
    // What the whole sheet is checked and saved with, its title and margin,
    // then the buttons' row.
    const int titleWidth = TextWidth(titleCaption);
    MoveWindow(titleCaption, px(kMargin), px(kMargin), titleWidth, rowHeight, TRUE);
    const int titleLeft = px(kMargin + kGap) + titleWidth;
    const int captionWidth = TextWidth(marginCaption);
    // The margin box keeps to the right edge until the title's caption and its own need the room.
    // At 96 DPI, with captions 50 and 60 wide, titleLeft is 64 and the box never starts left of 64
    // + 60 + 30 = 154. There the title box has shrunk to 88 - 24 - 64 = 0.
    const int boxLeft = std::max(titleLeft + captionWidth + px(kGroupGap + kGap),
                                 int(client.right) - px(kMargin + kMarginBoxWidth));
    marginBox->Place(boxLeft, px(kMargin), px(kMarginBoxWidth), rowHeight);
    const int captionLeft = boxLeft - px(kGap) - captionWidth;
    MoveWindow(marginCaption, captionLeft, px(kMargin), captionWidth, rowHeight, TRUE);
    MoveWindow(titleEdit, titleLeft, px(kMargin),
               std::max(0, captionLeft - px(kGroupGap) - titleLeft), rowHeight, TRUE);
    int x = px(kMargin);
    const int top = px(kMargin + kGap) + rowHeight;
    const auto place = [&](HWND button) {
        const int width = TextWidth(button) + px(kButtonPadding);
        MoveWindow(button, x, top, width, rowHeight, TRUE);
        x += width + px(kGap);
    };
    for (HWND button : {addButton, editButton, removeButton, upButton, downButton})
        place(button);
    // Added to the gap that place has already left: 24 + 6 = 30 pixels at 96 DPI between the two
    // groups.
    x += px(kGroupGap);
    for (HWND button :
         {openButton, recentButton, saveButton, saveAsButton, exportButton, printButton, pdfButton})
        place(button);

    // The note and the summary are placed up from the bottom, and the list takes what is left. At
    // 96 DPI in a client area 520 high, the note is at 492, the summary at 472 and the list at 72,
    // so the list is 472 - 6 - 72 = 394 high. In a very low window its height stops at 0.
    const int lineHeight = px(kRowHeight - 6);
    const int noteTop = client.bottom - px(kMargin) - lineHeight;
    const int summaryTop = noteTop - lineHeight;
    const int listTop = top + rowHeight + px(kGap);
    const int width = client.right - 2 * px(kMargin);
    MoveWindow(list, px(kMargin), listTop, width, std::max(0, summaryTop - px(kGap) - listTop),
               TRUE);
    MoveWindow(summaryLabel, px(kMargin), summaryTop, width, lineHeight, TRUE);
    MoveWindow(note, px(kMargin), noteTop, width, lineHeight, TRUE);
}

void SheetWindow::EnableButtons()
{
    // The index of an item, not of a line: a chosen dimension counts as its item. Of three items,
    // item 0 cannot move up, and item 2 cannot move down, as 2 + 1 < 3 is false.
    const std::optional<std::size_t> current = CurrentIndex();
    EnableWindow(editButton, current.has_value());
    EnableWindow(removeButton, current.has_value());
    EnableWindow(upButton, current && *current > 0);
    EnableWindow(downButton, current && *current + 1 < sheet.items.size());
    EnableWindow(exportButton, !sheet.items.empty());
    EnableWindow(printButton, !sheet.items.empty());
    EnableWindow(pdfButton, !sheet.items.empty());
}

// A button that an edit disabled (Up at the top) lost the focus: it passes
// to the next control, as the Tab key would, rather than nowhere.
void SheetWindow::PassFocusOn(HWND from)
{
    // Called once the edit has set the buttons' states, with the focus as it was before the edit.
    // GetNextDlgTabItem passes over disabled controls, so the focus lands on one that can use it.
    if (IsWithin(from, hwnd) && from != hwnd && !IsWindowEnabled(from))
        SetFocus(GetNextDlgTabItem(hwnd, from, FALSE));
}

// Sees a message before it is dispatched; true means it has been dealt with and must go no
// further. The item dialog is a window of its own and is asked first.
bool SheetWindow::PreviewMessage(MSG& message)
{
    if (dialog && dialog->PreviewMessage(message))
        return true;
    if (!IsWithin(message.hwnd, hwnd))
        return false;
    // IsDialogMessageW would keep Enter for itself and the list would never see it, so the key
    // opens the chosen item here.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && message.hwnd == list) {
        EditItem();
        return true;
    }
    return IsDialogMessageW(hwnd, &message) != FALSE;
}

LRESULT SheetWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        auto& notice = *reinterpret_cast<NMHDR*>(lParam);
        if (notice.hwndFrom == list)
            return OnListNotice(notice);
        if (notice.code == UDN_DELTAPOS
            && marginBox->OnArrows(*reinterpret_cast<NMUPDOWN*>(lParam)))
            return TRUE;  // the arrows keep no position
        return 0;
    }
    // A minimised window has an empty client area, to which the controls should not be fitted.
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            LayOut();
        return 0;
    // WidenForShownLines posts this while the list is being drawn, so the columns change only
    // after that drawing.
    case kWidenColumnsMessage:
        WidenColumnsInSight();
        return 0;
    case WM_GETMINMAXINFO: {
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        // The whole window with its frame, in pixels at 96 DPI: at 192 DPI the least size is 800
        // by 480.
        limits.ptMinTrackSize = {ScaledToDpi(400, WindowDpi(hwnd)),
                                 ScaledToDpi(240, WindowDpi(hwnd))};
        return 0;
    }
    case WM_ACTIVATE:
        // The focus comes back to the control that had it, at first the Add button.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); IsWithin(focus, hwnd))
                lastFocus = focus;
        } else if (HIWORD(wParam) == 0) {  // not minimised
            // The control may have been disabled since it lost the focus; EnableButtons never
            // disables the Add button. The default handling would give the focus to the window
            // itself, where typing reaches no control.
            SetFocus(lastFocus != nullptr && IsWindowEnabled(lastFocus) ? lastFocus : addButton);
        }
        return 0;
    case WM_CLOSE:
        // The default handling would destroy the window; Close only hides it, or leaves it open.
        Close();
        return 0;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

void SheetWindow::OnCommand(int id, int code)
{
    switch (id) {
    case kAddId:
        AddItem();
        break;
    case kEditId:
        EditItem();
        break;
    case kRemoveId:
        RemoveItem();
        break;
    case kUpId:
        MoveItem(-1);
        break;
    case kDownId:
        MoveItem(+1);
        break;
    case kOpenId:
        Open({});
        break;
    case kRecentId:
        ShowRecent();
        break;
    case kSaveId:
        Save();
        break;
    case kSaveAsId:
        SaveAs();
        break;
    case kTitleId:
        // The box also reports gaining and losing the focus under this id, and those must not mark
        // the sheet as changed.
        if (code == EN_CHANGE)
            TitleEdited();
        break;
    case kExportId:
        Export();
        break;
    case kPrintId:
        Print(nullptr);
        break;
    case kPdfId:
        Print(kPdfPrinter);
        break;
    case kMarginId:
        if (code == EN_CHANGE)
            MarginTyped();
        else if (code == EN_SETFOCUS)
            marginBeforeTyping = sheet.marginMm;
        else if (code == EN_KILLFOCUS)
            marginBox->SetValue(sheet.marginMm);  // the margin in effect
        break;
    default:
        break;
    }
}

// Returns false when the window stays open: the user cancelled, or chose to save and Save returned
// false. The changes are then still in the sheet.
bool SheetWindow::Close()
{
    // Hidden with its owner minimised, it may still hold changes.
    if (modified) {
        switch (AskAboutChanges()) {
        case Answer::kSave:
            if (!Save())
                return false;
            break;
        case Answer::kDiscard:
            // The window outlives its closing, so the discarded items would be back at the next
            // Show. An empty sheet takes their place, with the margin last typed here or, if none
            // was, the one the program started this window with.
            Replace({.title = {}, .marginMm = programMargin, .items = {}}, {});
            break;
        case Answer::kCancel:
            return false;
        }
    }
    ShowWindow(hwnd, SW_HIDE);
    return true;
}

}  // namespace nox::win32

// MainWindow: the menu items of the size sheet and the good-size tables,
// drawn by the window so that their TCVN3 captions show in the TCVN3 font, at
// the size and with the gaps of About and Exit, and the windows they open.
#include "win32/PlainWindows.h"

#include <cwchar>

#include "win32/ControlIds.h"
#include "win32/EmbeddedFonts.h"
#include "win32/GoodSizeDialog.h"
#include "win32/MainWindow.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"
#include "window/PageTexts.h"
#include "window/SheetTexts.h"

namespace nox::win32 {

namespace {

// The system's menu font at dpi, as About and Exit are drawn in; in the TCVN3
// script its size in the embedded TCVN3 face, in which alone those captions
// read as Vietnamese.
FontHandle MenuFont(ruler::ScriptIndex script, UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    LOGFONTW font = metrics.lfMenuFont;
    if (script == ruler::kTcvn3) {
        wcsncpy(font.lfFaceName, kTcvn3Face, LF_FACESIZE - 1);
        font.lfCharSet = DEFAULT_CHARSET;
    }
    return FontHandle(CreateFontIndirectW(&font));
}

int ItemPosition(HMENU menu, UINT id)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuItemID(menu, i) == id)
            return i;
    }
    return -1;
}

}  // namespace

void MainWindow::LoadSheet()
{
    // Once made, the sheet follows every script switch, hidden or not.
    if (!sheet)
        sheet = std::make_unique<SheetWindow>(
            instance, hwnd, *this, store, readingMarginMm, [this](double mm) { ShowLength(mm); },
            [this](double mm) { SetReadingMargin(mm); });
}

void MainWindow::ShowSheet()
{
    LoadSheet();
    sheet->Show();
}

void MainWindow::ShowGoodSizes()
{
    if (!goodSizes)
        goodSizes = std::make_unique<GoodSizeDialog>(instance, hwnd, readingMarginMm);
    goodSizes->Start(SelectedScript());
}

void MainWindow::ShowSheetFile(const std::filesystem::path& file)
{
    ShowSheet();
    sheet->Open(file);
}

void MainWindow::CaptionScriptMenus(ruler::ScriptIndex script)
{
    sheetMenuText = window::SheetTextsIn(script).menu;
    tableMenuText = window::PageTextsIn(script).tableMenu;
    scriptMenuFont = MenuFont(script, Dpi());
    // Modified, the items are measured again.
    HMENU bar = GetMenu(hwnd);
    for (UINT id : {kSheetMenuId, kTableMenuId})
        ModifyMenuW(bar, id, MF_BYCOMMAND | MF_OWNERDRAW, id, nullptr);
    // A window not yet shown measures its menu bar when it is first sized.
    if (IsWindowVisible(hwnd))
        DrawMenuBar(hwnd);
}

const std::u16string* MainWindow::ScriptMenuText(UINT id) const
{
    if (id == kSheetMenuId)
        return &sheetMenuText;
    if (id == kTableMenuId)
        return &tableMenuText;
    return nullptr;
}

void MainWindow::MeasureScriptMenu(MEASUREITEMSTRUCT& item)
{
    const std::u16string* text = ScriptMenuText(item.itemID);
    if (text == nullptr)
        return;
    HDC dc = GetDC(hwnd);
    const HGDIOBJ previous = SelectObject(dc, scriptMenuFont.get());
    RECT rect{};
    DrawTextW(dc, Wide(*text), static_cast<int>(text->size()), &rect, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    // The caption's own width: the system adds the gaps it leaves around the
    // captions it draws itself.
    item.itemWidth = static_cast<UINT>(rect.right - rect.left);
    item.itemHeight = static_cast<UINT>(rect.bottom - rect.top);
}

void MainWindow::DrawScriptMenu(const DRAWITEMSTRUCT& item)
{
    const std::u16string* text = ScriptMenuText(item.itemID);
    if (text == nullptr)
        return;
    const bool lit = (item.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    FillRect(dc, &area, GetSysColorBrush(lit ? COLOR_HIGHLIGHT : COLOR_MENUBAR));
    const int saved = SaveDC(dc);
    SelectObject(dc, scriptMenuFont.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    const UINT prefix = (item.itemState & ODS_NOACCEL) != 0 ? DT_HIDEPREFIX : 0;
    DrawTextW(dc, Wide(*text), static_cast<int>(text->size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | prefix);
    RestoreDC(dc, saved);
}

// The system knows no mnemonic of an item it does not draw: Alt and the
// letter after a caption's '&' choose it here.
LRESULT MainWindow::OnMenuChar(wchar_t typed, HMENU menu)
{
    if (menu != GetMenu(hwnd))
        return MAKELRESULT(0, MNC_IGNORE);
    const auto lower = [](wchar_t c) {
        return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
            CharLowerW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
    };
    for (UINT id : {kSheetMenuId, kTableMenuId}) {
        const std::u16string& text = *ScriptMenuText(id);
        const std::size_t amp = text.find(u'&');
        const int position = ItemPosition(menu, id);
        if (amp != std::u16string::npos && amp + 1 < text.size() && position >= 0
            && lower(typed) == lower(static_cast<wchar_t>(text[amp + 1])))
            return MAKELRESULT(position, MNC_EXECUTE);
    }
    return MAKELRESULT(0, MNC_IGNORE);
}

}  // namespace nox::win32

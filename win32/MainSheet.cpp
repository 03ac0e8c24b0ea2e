// MainWindow: the size sheet's menu item, drawn by the window so that its
// TCVN3 caption shows in the TCVN3 font, and the sheet window it opens.
#include "win32/PlainWindows.h"

#include "win32/ControlIds.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/MainWindow.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"
#include "window/SheetTexts.h"

namespace nox::win32 {

namespace {

constexpr double kMenuPoints = 9;
constexpr int kMenuPadding = 8;  // pixels at 96 DPI on each side of the caption

int ItemPosition(HMENU menu, UINT id)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuItemID(menu, i) == id)
            return i;
    }
    return -1;
}

}  // namespace

void MainWindow::ShowSheet()
{
    // Once made, the sheet follows every script switch, hidden or not.
    if (!sheet)
        sheet = std::make_unique<SheetWindow>(instance, hwnd, *this, store,
                                              [this](double mm) { ShowLength(mm); });
    sheet->Show();
}

void MainWindow::CaptionSheetMenu(ruler::ScriptIndex script)
{
    sheetMenuText = window::SheetTextsIn(script).menu;
    sheetMenuFont = ScriptFont(script, kMenuPoints, Dpi());
    // Modified, the item is measured again.
    HMENU bar = GetMenu(hwnd);
    ModifyMenuW(bar, kSheetMenuId, MF_BYCOMMAND | MF_OWNERDRAW, kSheetMenuId, nullptr);
    // A window not yet shown measures its menu bar when it is first sized.
    if (IsWindowVisible(hwnd))
        DrawMenuBar(hwnd);
}

void MainWindow::MeasureSheetMenu(MEASUREITEMSTRUCT& item)
{
    HDC dc = GetDC(hwnd);
    const HGDIOBJ previous = SelectObject(dc, sheetMenuFont.get());
    RECT rect{};
    DrawTextW(dc, Wide(sheetMenuText), static_cast<int>(sheetMenuText.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    item.itemWidth = static_cast<UINT>(
        rect.right - rect.left + 2 * MulDiv(kMenuPadding, static_cast<int>(Dpi()), kStandardDpi));
    item.itemHeight = static_cast<UINT>(rect.bottom - rect.top);
}

void MainWindow::DrawSheetMenu(const DRAWITEMSTRUCT& item)
{
    const bool lit = (item.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    FillRect(dc, &area, GetSysColorBrush(lit ? COLOR_HIGHLIGHT : COLOR_MENUBAR));
    const int saved = SaveDC(dc);
    SelectObject(dc, sheetMenuFont.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    const UINT prefix = (item.itemState & ODS_NOACCEL) != 0 ? DT_HIDEPREFIX : 0;
    DrawTextW(dc, Wide(sheetMenuText), static_cast<int>(sheetMenuText.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | prefix);
    RestoreDC(dc, saved);
}

// The system knows no mnemonic of an item it does not draw: Alt and the
// letter after the caption's '&' choose it here.
LRESULT MainWindow::OnMenuChar(wchar_t typed, HMENU menu)
{
    const std::size_t amp = sheetMenuText.find(u'&');
    if (menu == GetMenu(hwnd) && amp != std::u16string::npos && amp + 1 < sheetMenuText.size()) {
        const auto lower = [](wchar_t c) {
            return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
                CharLowerW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
        };
        const int position = ItemPosition(menu, kSheetMenuId);
        if (position >= 0 && lower(typed) == lower(static_cast<wchar_t>(sheetMenuText[amp + 1])))
            return MAKELRESULT(position, MNC_EXECUTE);
    }
    return MAKELRESULT(0, MNC_IGNORE);
}

}  // namespace nox::win32

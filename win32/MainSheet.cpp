// MainWindow: the menu items of the size sheet and the good-size tables,
// drawn by the window so that their TCVN3 captions show in the TCVN3 font, and
// the windows they open.
#include "win32/PlainWindows.h"

#include "pages/PageTexts.h"
#include "sheet/SheetTexts.h"
#include "win32/ControlIds.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/GoodSizeDialog.h"
#include "win32/MainWindow.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"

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
        goodSizes = std::make_unique<GoodSizeDialog>(instance, hwnd);
    goodSizes->Start(SelectedScript());
}

void MainWindow::ShowSheetFile(const std::filesystem::path& file)
{
    ShowSheet();
    sheet->Open(file);
}

void MainWindow::CaptionScriptMenus(ruler::ScriptIndex script)
{
    sheetMenuText = sheet::SheetTextsIn(script).menu;
    tableMenuText = pages::PageTextsIn(script).tableMenu;
    scriptMenuFont = ScriptFont(script, kMenuPoints, Dpi());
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
    item.itemWidth =
        static_cast<UINT>(rect.right - rect.left + 2 * ScaledToDpi(kMenuPadding, Dpi()));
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

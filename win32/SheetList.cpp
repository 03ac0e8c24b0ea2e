// SheetWindow: the list of the sheet, one line per item and one per
// dimension under it, with the layer's texts; a verdict drawn in its look;
// a chosen dimension shown in the main window.
#include "win32/PlainWindows.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"
#include "window/SheetCheck.h"
#include "window/VerdictLook.h"

namespace nox::win32 {

namespace {

// The columns that show a verdict's look on a dimension's line; an item's
// line shows it on its verdict only.
constexpr int kCellPadding = 6;  // pixels at 96 DPI on each side of a cell's text
constexpr std::size_t kLongestCell = 1024;

constexpr std::array kVerdictColumns{window::kPalaceColumn, window::kSubdivisionColumn,
                                     window::kVerdictColumn};

bool ShowsVerdict(std::size_t column, bool itemLine)
{
    if (itemLine)
        return column == window::kVerdictColumn;
    return std::find(kVerdictColumns.begin(), kVerdictColumns.end(), column)
           != kVerdictColumns.end();
}

}  // namespace

void SheetWindow::CreateList(HINSTANCE instance)
{
    list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL
                               | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                           0, 0, 0, 0, hwnd, nullptr, instance, nullptr);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(L"");
    for (int i = 0; i < static_cast<int>(window::kSheetLineColumns); ++i) {
        column.iSubItem = i;
        ListView_InsertColumn(list, i, &column);
    }
}

void SheetWindow::SetHeadings()
{
    const window::SheetTexts texts = window::SheetTextsIn(shownScript);
    for (std::size_t i = 0; i < texts.headings.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<wchar_t*>(Wide(texts.headings[i]));
        ListView_SetColumn(list, static_cast<int>(i), &column);
    }
}

// The whole sheet again: a change of one item can change the default
// labels, the summary and, with the margin, every line.
void SheetWindow::Fill()
{
    checks = window::CheckSheet(sheet);
    const std::optional<std::size_t> current = CurrentIndex();
    const int selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    const int currentDimension = selected >= 0 && std::size_t(selected) < lines.size()
                                     ? lines[std::size_t(selected)].dimension
                                     : -1;
    filling = true;  // refilling chooses no dimension
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(list);
    lines.clear();
    const char16_t mark = UserDecimalMark();
    for (std::size_t i = 0; i < sheet.items.size(); ++i) {
        const std::optional<window::ObjectCheck>& check = checks[i];
        AddLine(window::ItemLine(sheet.items[i], check, shownScript, mark), i, -1,
                check ? std::optional(check->verdict) : std::nullopt);
        if (!check)
            continue;
        for (std::size_t d = 0; d < check->dimensions.size(); ++d)
            AddLine(window::DimensionLine(*check, d, shownScript, mark), i, static_cast<int>(d),
                    check->dimensions[d].Own().verdict);
    }
    FitColumns();
    if (current && *current < sheet.items.size())
        Select(*current, currentDimension);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    filling = false;
    ShowSummary();
    EnableButtons();
}

void SheetWindow::AddLine(const window::SheetLine& texts, std::size_t item, int dimension,
                          std::optional<ruler::SizeVerdict> verdict)
{
    LVITEMW line{};
    line.mask = LVIF_TEXT | LVIF_INDENT;
    line.iItem = static_cast<int>(lines.size());
    line.iIndent = dimension < 0 ? 0 : 1;
    line.pszText = const_cast<wchar_t*>(Wide(texts[0]));
    const int index = ListView_InsertItem(list, &line);
    for (std::size_t column = 1; column < texts.size(); ++column)
        ListView_SetItemText(list, index, static_cast<int>(column),
                             const_cast<wchar_t*>(Wide(texts[column])));
    lines.push_back({item, dimension, verdict});
}

// The font of a cell: a verdict's look where the line shows it, the script's otherwise.
HFONT SheetWindow::CellFont(std::size_t line, std::size_t column) const
{
    if (line >= lines.size() || !lines[line].verdict)
        return textFont.get();
    const bool itemLine = lines[line].dimension < 0;
    if (!ShowsVerdict(column, itemLine))
        return textFont.get();
    const bool underline = window::LookOf(*lines[line].verdict).underline;
    return verdictFonts[(itemLine ? 2 : 0) + (underline ? 1 : 0)].get();
}

// Every column as wide as its texts, in their fonts, and its heading: the
// list scrolls sideways, as the Qt program's does.
void SheetWindow::FitColumns()
{
    const window::SheetTexts texts = window::SheetTextsIn(shownScript);
    HWND header = ListView_GetHeader(list);
    HDC dc = GetDC(list);
    const HGDIOBJ previous = SelectObject(dc, textFont.get());
    const auto width = [dc](HFONT font, const std::u16string& text) {
        SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, Wide(text), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    const int padding = ScaledToDpi(kCellPadding, WindowDpi(hwnd));
    const int indent = GetSystemMetrics(SM_CXSMICON);
    std::vector<int> widths(window::kSheetLineColumns, 0);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const auto headerFont = reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0));
        widths[column] =
            width(headerFont != nullptr ? headerFont : textFont.get(), texts.headings[column])
            + 2 * padding;
    }
    std::array<wchar_t, kLongestCell> cell{};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            ListView_GetItemText(list, static_cast<int>(line), static_cast<int>(column),
                                 cell.data(), static_cast<int>(cell.size()));
            const std::u16string text(reinterpret_cast<const char16_t*>(cell.data()));
            int needed = width(CellFont(line, column), text) + 2 * padding;
            if (column == 0 && lines[line].dimension >= 0)
                needed += indent;
            widths[column] = std::max(widths[column], needed);
        }
    }
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    for (std::size_t column = 0; column < widths.size(); ++column)
        ListView_SetColumnWidth(list, static_cast<int>(column), widths[column]);
}

LRESULT SheetWindow::DrawLine(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        const std::size_t line = draw.nmcd.dwItemSpec;
        const std::size_t column = static_cast<std::size_t>(draw.iSubItem);
        draw.clrText = line < lines.size() && lines[line].verdict
                               && ShowsVerdict(column, lines[line].dimension < 0)
                           ? static_cast<COLORREF>(window::LookOf(*lines[line].verdict).colour)
                           : CLR_DEFAULT;
        SelectObject(draw.nmcd.hdc, CellFont(line, column));
        return CDRF_NEWFONT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

LRESULT SheetWindow::OnListNotice(NMHDR& notice)
{
    switch (notice.code) {
    case NM_CUSTOMDRAW:
        return DrawLine(reinterpret_cast<NMLVCUSTOMDRAW&>(notice));
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notice);
        if ((change.uChanged & LVIF_STATE) != 0 && (change.uNewState & LVIS_SELECTED) != 0
            && (change.uOldState & LVIS_SELECTED) == 0)
            LineChosen(change.iItem);
        else if ((change.uChanged & LVIF_STATE) != 0 && !filling)
            EnableButtons();
        return 0;
    }
    case LVN_ITEMACTIVATE:
        EditItem();
        return 0;
    default:
        return 0;
    }
}

void SheetWindow::LineChosen(int index)
{
    if (filling)
        return;
    EnableButtons();
    if (index < 0 || std::size_t(index) >= lines.size())
        return;
    const Line& line = lines[std::size_t(index)];
    if (line.dimension < 0 || line.item >= checks.size() || !checks[line.item])
        return;
    onLengthChosen(checks[line.item]->dimensions[std::size_t(line.dimension)].clearMm);
}

std::optional<std::size_t> SheetWindow::CurrentIndex() const
{
    const int selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (selected < 0 || std::size_t(selected) >= lines.size())
        return std::nullopt;
    return lines[std::size_t(selected)].item;
}

// The line of an item's dimension, or the item's own line for -1 or a
// dimension it no longer has.
void SheetWindow::Select(std::size_t item, int dimension)
{
    int found = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].item == item && (lines[i].dimension == -1 || lines[i].dimension == dimension))
            found = static_cast<int>(i);
    }
    if (found < 0)
        return;
    ListView_SetItemState(list, found, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, found, FALSE);
}

void SheetWindow::ShowSummary()
{
    SetWindowTextU16(summaryLabel, window::SheetStatusText(window::CountVerdicts(checks),
                                                           marginBox->Problem(), shownScript));
}

}  // namespace nox::win32

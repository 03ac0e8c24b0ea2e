// SheetWindow: the list of the sheet, one line per item and one per
// dimension under it, with the layer's texts; a verdict drawn in its look;
// a chosen dimension shown in the main window.
#include "win32/PlainWindows.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "drawing/VerdictLook.h"
#include "sheet/SheetCheck.h"
#include "sheet/SheetListLines.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"

namespace nox::win32 {

namespace {

// The columns that show a verdict's look on a dimension's line; an item's
// line shows it on its verdict only.
constexpr int kCellPadding = 6;  // pixels at 96 DPI on each side of a cell's text

constexpr std::array kVerdictColumns{sheet::kPalaceColumn, sheet::kSubdivisionColumn,
                                     sheet::kVerdictColumn};

bool ShowsVerdict(std::size_t column, bool itemLine)
{
    if (itemLine)
        return column == sheet::kVerdictColumn;
    return std::find(kVerdictColumns.begin(), kVerdictColumns.end(), column)
           != kVerdictColumns.end();
}

}  // namespace

void SheetWindow::CreateList(HINSTANCE instance)
{
    // The list holds no texts: it asks for a line's as it shows the line.
    list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL
                               | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_OWNERDATA,
                           0, 0, 0, 0, hwnd, nullptr, instance, nullptr);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(L"");
    for (int i = 0; i < static_cast<int>(sheet::kSheetLineColumns); ++i) {
        column.iSubItem = i;
        ListView_InsertColumn(list, i, &column);
    }
}

void SheetWindow::SetHeadings()
{
    const sheet::SheetTexts texts = sheet::SheetTextsIn(shownScript);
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
    checks = sheet::CheckSheet(sheet);
    const std::optional<std::size_t> current = CurrentIndex();
    const int selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    const int currentDimension = selected >= 0 && std::size_t(selected) < lines.size()
                                     ? lines[std::size_t(selected)].dimension
                                     : -1;
    filling = true;  // refilling chooses no dimension
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    lines = sheet::SheetListLines(checks);
    shownLine.reset();
    ListView_SetItemCountEx(list, static_cast<int>(lines.size()), LVSICF_NOSCROLL);
    FitColumns();
    if (current && *current < sheet.items.size())
        Select(*current, currentDimension);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    filling = false;
    ShowSummary();
    EnableButtons();
}

// The texts of a line, kept while the list asks for its columns one by one.
const sheet::SheetLine& SheetWindow::LineTexts(std::size_t line)
{
    if (!shownLine || shownLine->first != line)
        shownLine.emplace(line, sheet::SheetListLineTexts(sheet, checks, lines[line], shownScript,
                                                          UserDecimalMark()));
    return shownLine->second;
}

// The font of a cell: a verdict's look where the line shows it, the script's otherwise.
HFONT SheetWindow::CellFont(std::size_t line, std::size_t column) const
{
    if (line >= lines.size() || !lines[line].verdict)
        return textFont.get();
    const bool itemLine = lines[line].dimension < 0;
    if (!ShowsVerdict(column, itemLine))
        return textFont.get();
    const bool underline = drawing::LookOf(*lines[line].verdict).underline;
    return verdictFonts[(itemLine ? 2 : 0) + (underline ? 1 : 0)].get();
}

// Every column as wide as its heading and its texts in their fonts, over the
// lines at the top: the list scrolls sideways, as the Qt program's does.
void SheetWindow::FitColumns()
{
    columnWidths.assign(sheet::kSheetLineColumns, 0);
    WidenColumns(0, std::min(lines.size(), sheet::kFittedLines), true);
    shownTop = 0;
}

// Wider where a line from first to end needs it, with the headings too when
// asked.
void SheetWindow::WidenColumns(std::size_t first, std::size_t end, bool headings)
{
    HDC dc = GetDC(list);
    const HGDIOBJ previous = SelectObject(dc, textFont.get());
    HFONT selected = textFont.get();
    const auto width = [dc, &selected](HFONT font, const std::u16string& text) {
        if (text.empty())
            return 0;
        if (font != selected)
            SelectObject(dc, selected = font);
        SIZE size{};
        GetTextExtentPoint32W(dc, Wide(text), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    const int padding = ScaledToDpi(kCellPadding, WindowDpi(hwnd));
    const int indent = GetSystemMetrics(SM_CXSMICON);
    std::vector<int> widths = columnWidths;
    if (headings) {
        const sheet::SheetTexts texts = sheet::SheetTextsIn(shownScript);
        const auto headerFont =
            reinterpret_cast<HFONT>(SendMessageW(ListView_GetHeader(list), WM_GETFONT, 0, 0));
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] =
                std::max(widths[column], width(headerFont != nullptr ? headerFont : textFont.get(),
                                               texts.headings[column])
                                             + 2 * padding);
    }
    for (std::size_t line = first; line < std::min(end, lines.size()); ++line) {
        const sheet::SheetLine& cells = LineTexts(line);
        for (std::size_t column = 0; column < widths.size(); ++column) {
            int needed = width(CellFont(line, column), cells[column]) + 2 * padding;
            if (column == 0 && lines[line].dimension >= 0)
                needed += indent;
            widths[column] = std::max(widths[column], needed);
        }
    }
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (widths[column] != columnWidths[column])
            ListView_SetColumnWidth(list, static_cast<int>(column), widths[column]);
    }
    columnWidths = std::move(widths);
}

// A list scrolled below the lines the columns were fitted to: the columns
// widen for the lines in sight once the list is drawn (WidenColumnsInSight).
void SheetWindow::WidenForShownLines()
{
    const int top = ListView_GetTopIndex(list);
    if (top == shownTop)
        return;
    shownTop = top;
    if (std::size_t(std::max(top, 0) + ListView_GetCountPerPage(list) + 1) > sheet::kFittedLines)
        PostMessageW(hwnd, kWidenColumnsMessage, 0, 0);
}

void SheetWindow::WidenColumnsInSight()
{
    const auto first = static_cast<std::size_t>(std::max(ListView_GetTopIndex(list), 0));
    WidenColumns(first, first + std::size_t(ListView_GetCountPerPage(list)) + 1, false);
}

// A line's text in a column, and its indent under its item.
void SheetWindow::GiveLine(LVITEMW& asked)
{
    const auto line = static_cast<std::size_t>(asked.iItem);
    const auto column = static_cast<std::size_t>(asked.iSubItem);
    if (asked.iItem < 0 || line >= lines.size() || asked.iSubItem < 0
        || column >= sheet::kSheetLineColumns)
        return;
    if ((asked.mask & LVIF_INDENT) != 0)
        asked.iIndent = lines[line].dimension < 0 ? 0 : 1;
    if ((asked.mask & LVIF_TEXT) != 0 && asked.pszText != nullptr && asked.cchTextMax > 0) {
        const std::u16string& text = LineTexts(line)[column];
        const std::size_t length = std::min(text.size(), std::size_t(asked.cchTextMax) - 1);
        std::copy_n(Wide(text), length, asked.pszText);
        asked.pszText[length] = L'\0';
    }
}

LRESULT SheetWindow::DrawLine(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        WidenForShownLines();
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        const std::size_t line = draw.nmcd.dwItemSpec;
        const std::size_t column = static_cast<std::size_t>(draw.iSubItem);
        draw.clrText = line < lines.size() && lines[line].verdict
                               && ShowsVerdict(column, lines[line].dimension < 0)
                           ? static_cast<COLORREF>(drawing::LookOf(*lines[line].verdict).colour)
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
    case LVN_GETDISPINFOW:
        GiveLine(reinterpret_cast<NMLVDISPINFOW&>(notice).item);
        return 0;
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
    const sheet::SheetListLine& line = lines[std::size_t(index)];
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
    const std::optional<std::size_t> found = sheet::SheetListLineOf(lines, item, dimension);
    if (!found)
        return;
    const int index = static_cast<int>(*found);
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, index, FALSE);
}

void SheetWindow::ShowSummary()
{
    SetWindowTextU16(summaryLabel, sheet::SheetStatusText(sheet::CountVerdicts(checks),
                                                          marginBox->Problem(), shownScript));
}

}  // namespace nox::win32

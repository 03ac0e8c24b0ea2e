// SheetWindow: adding, changing, removing and moving items, and the margin.
#include <algorithm>
#include <utility>

#include "win32/SheetItemDialog.h"
#include "win32/SheetWindow.h"

namespace nox::win32 {

void SheetWindow::LoadItemDialog()
{
    if (!dialog)
        dialog = std::make_unique<SheetItemDialog>(
            moduleInstance, hwnd, [this](sheet::SheetItem item) { ItemEntered(std::move(item)); });
}

void SheetWindow::AddItem()
{
    editing.reset();
    sheet::SheetItem item;
    item.objectKey = sheet::ObjectCatalogue().front().key;
    LoadItemDialog();
    dialog->Start(item, sheet, true, shownScript);
}

void SheetWindow::EditItem()
{
    editing = CurrentIndex();
    if (!editing)
        return;
    LoadItemDialog();
    dialog->Start(sheet.items[*editing], sheet, false, shownScript);
}

void SheetWindow::ItemEntered(sheet::SheetItem item)
{
    const std::size_t index = sheet::PutSheetItem(sheet, std::move(item), editing);
    Changed();
    Select(index, -1);
}

void SheetWindow::RemoveItem()
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    const HWND focus = GetFocus();
    const std::optional<std::size_t> next = sheet::RemoveSheetItem(sheet, *current);
    Changed();
    if (next)
        Select(*next, -1);
    PassFocusOn(focus);
}

void SheetWindow::MoveItem(int step)
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    const HWND focus = GetFocus();
    const std::optional<std::size_t> moved = sheet::MoveSheetItem(sheet, *current, step);
    if (!moved)
        return;
    Changed();
    Select(*moved, -1);
    PassFocusOn(focus);
}

// A margin typed within its bounds is taken at once; any other text waits
// for more typing, and the box shows the margin in effect when left. A text
// refused for its marks says why, and gives back the margin its start took
// on the way ("1.234" of "1.234,5").
void SheetWindow::MarginTyped()
{
    if (filling)
        return;
    const bool refused = marginBox->Problem() != text::NumberProblem::kNone;
    const std::optional<double> margin = refused ? marginBeforeTyping : marginBox->Value();
    ShowSummary();
    if (!margin || *margin == sheet.marginMm)
        return;
    sheet.marginMm = *margin;
    programMargin = *margin;
    onMarginChosen(*margin);
    Changed();
}

void SheetWindow::Changed()
{
    modified = true;
    FollowScript();
}

}  // namespace nox::win32

// SheetWindow: adding, changing, removing and moving items, and the margin.
#include <algorithm>
#include <utility>

#include "win32/SheetItemDialog.h"
#include "win32/SheetWindow.h"

namespace nox::win32 {

void SheetWindow::AddItem()
{
    editing.reset();
    window::SheetItem item;
    item.objectKey = window::ObjectCatalogue().front().key;
    dialog->Start(item, sheet, true, shownScript);
}

void SheetWindow::EditItem()
{
    editing = CurrentIndex();
    if (!editing)
        return;
    dialog->Start(sheet.items[*editing], sheet, false, shownScript);
}

void SheetWindow::ItemEntered(window::SheetItem item)
{
    std::size_t index = sheet.items.size();
    if (editing && *editing < sheet.items.size()) {
        index = *editing;
        sheet.items[index] = std::move(item);
    } else {
        sheet.items.push_back(std::move(item));
    }
    Changed();
    Select(index, -1);
}

void SheetWindow::RemoveItem()
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    sheet.items.erase(sheet.items.begin() + std::ptrdiff_t(*current));
    Changed();
    if (!sheet.items.empty())
        Select(std::min(*current, sheet.items.size() - 1), -1);
}

void SheetWindow::MoveItem(int step)
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    const std::ptrdiff_t target = std::ptrdiff_t(*current) + step;
    if (target < 0 || target >= std::ptrdiff_t(sheet.items.size()))
        return;
    std::swap(sheet.items[*current], sheet.items[std::size_t(target)]);
    Changed();
    Select(std::size_t(target), -1);
}

// A margin typed within its bounds is taken at once; any other text waits
// for more typing, and the box shows the margin in effect when left.
void SheetWindow::MarginTyped()
{
    if (filling)
        return;
    const std::optional<double> margin = marginBox->Value();
    if (!margin || *margin == sheet.marginMm)
        return;
    sheet.marginMm = *margin;
    Changed();
}

void SheetWindow::Changed()
{
    modified = true;
    FollowScript();
}

}  // namespace nox::win32

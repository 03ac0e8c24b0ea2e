// SheetWindow: adding, changing, removing and moving items, and the margin.
#include <algorithm>
#include <utility>

#include "win32/SheetItemDialog.h"
#include "win32/SheetWindow.h"

namespace nox::win32 {

void SheetWindow::AddItem()
{
    editing_.reset();
    window::SheetItem item;
    item.objectKey = window::ObjectCatalogue().front().key;
    dialog_->Start(item, sheet_, true, script_);
}

void SheetWindow::EditItem()
{
    editing_ = CurrentIndex();
    if (!editing_)
        return;
    dialog_->Start(sheet_.items[*editing_], sheet_, false, script_);
}

void SheetWindow::ItemEntered(window::SheetItem item)
{
    std::size_t index = sheet_.items.size();
    if (editing_ && *editing_ < sheet_.items.size()) {
        index = *editing_;
        sheet_.items[index] = std::move(item);
    } else {
        sheet_.items.push_back(std::move(item));
    }
    Changed();
    Select(index, -1);
}

void SheetWindow::RemoveItem()
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    sheet_.items.erase(sheet_.items.begin() + std::ptrdiff_t(*current));
    Changed();
    if (!sheet_.items.empty())
        Select(std::min(*current, sheet_.items.size() - 1), -1);
}

void SheetWindow::MoveItem(int step)
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    const std::ptrdiff_t target = std::ptrdiff_t(*current) + step;
    if (target < 0 || target >= std::ptrdiff_t(sheet_.items.size()))
        return;
    std::swap(sheet_.items[*current], sheet_.items[std::size_t(target)]);
    Changed();
    Select(std::size_t(target), -1);
}

// A margin typed within its bounds is taken at once; any other text waits
// for more typing, and the box shows the margin in effect when left.
void SheetWindow::MarginTyped()
{
    if (filling_)
        return;
    const std::optional<double> margin = marginBox_->Value();
    if (!margin || *margin == sheet_.marginMm)
        return;
    sheet_.marginMm = *margin;
    Changed();
}

void SheetWindow::Changed()
{
    modified_ = true;
    FollowScript();
}

}  // namespace nox::win32

/*
 * Edits a sheet's items in place, giving the index to select next, and turns an item into the
 * entry that CheckObject reads.
 */
#include "sheet/Sheet.h"

#include <algorithm>
#include <utility>

namespace nox::sheet {

ObjectEntry EntryOf(const SheetItem& item)
{
    return {FindObject(item.objectKey), item.lengthsMm, item.rough, item.frame, item.chosenRuler};
}

std::size_t PutSheetItem(Sheet& sheet, SheetItem item, std::optional<std::size_t> editing)
{
    // An editing index past the end falls through to the append, so the entered item is kept.
    if (editing && *editing < sheet.items.size()) {
        sheet.items[*editing] = std::move(item);
        return *editing;
    }
    sheet.items.push_back(std::move(item));
    return sheet.items.size() - 1;
}

std::optional<std::size_t> RemoveSheetItem(Sheet& sheet, std::size_t index)
{
    if (index < sheet.items.size())
        sheet.items.erase(sheet.items.begin() + std::ptrdiff_t(index));
    if (sheet.items.empty())
        return std::nullopt;
    // Selects the item that moved into the gap, or the new last one: removing index 2 of 3 gives
    // 1.
    return std::min(index, sheet.items.size() - 1);
}

std::optional<std::size_t> MoveSheetItem(Sheet& sheet, std::size_t index, int step)
{
    // Signed, so that moving item 0 up gives -1 and is refused instead of wrapping round.
    const std::ptrdiff_t target = std::ptrdiff_t(index) + step;
    if (index >= sheet.items.size() || target < 0 || target >= std::ptrdiff_t(sheet.items.size()))
        return std::nullopt;
    std::swap(sheet.items[index], sheet.items[std::size_t(target)]);
    return std::size_t(target);
}

}  // namespace nox::sheet

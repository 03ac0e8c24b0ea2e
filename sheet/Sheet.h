// A size sheet: a project's objects as the user entered them, the margin they
// are checked with, and the title the sheet is saved and printed under.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ruler/GoodRun.h"
#include "sheet/ObjectCheck.h"

namespace nox::sheet {

struct SheetItem {
    std::u16string label;           // such as "Cửa phòng ngủ 1"
    std::string objectKey;          // a key of the catalogue
    std::vector<double> lengthsMm;  // the object's first dimensions, in its order
    bool rough = false;             // an opening's sizes entered as the rough opening
    OpeningFrame frame;
    double chosenRuler = 0;  // for an object whose ruler the user chooses; 0: its default
};

struct Sheet {
    std::u16string title;
    double marginMm = ruler::kDefaultMarginMm;
    std::vector<SheetItem> items;
};

// What CheckObject takes for an item; its object is null for an unknown key.
ObjectEntry EntryOf(const SheetItem& item);

// The edits of the sheet window, each giving the item to select after it.
// An entered item takes the place of the one edited, or goes at the end.
std::size_t PutSheetItem(Sheet& sheet, SheetItem item, std::optional<std::size_t> editing);
// Nothing to select once the sheet is empty.
std::optional<std::size_t> RemoveSheetItem(Sheet& sheet, std::size_t index);
// step -1 up, +1 down; nothing when the item cannot move that way.
std::optional<std::size_t> MoveSheetItem(Sheet& sheet, std::size_t index, int step);

}  // namespace nox::sheet

// A size sheet: a project's objects as the user entered them, the margin they
// are checked with, and the title the sheet is saved and printed under.
#pragma once

#include <string>
#include <vector>

#include "ruler/GoodRun.h"
#include "window/ObjectCheck.h"

namespace nox::window {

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

}  // namespace nox::window

// An item of a sheet as the tests enter it: its label, object and lengths,
// everything else as a new item has it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "window/Sheet.h"

namespace nox::window {

inline SheetItem Item(std::u16string label, std::string key, std::vector<double> lengths)
{
    SheetItem item;
    item.label = std::move(label);
    item.objectKey = std::move(key);
    item.lengthsMm = std::move(lengths);
    return item;
}

}  // namespace nox::window

// A whole sheet checked item by item, and how many of its items are good,
// near an edge, bad, or could not be checked.
#pragma once

#include <optional>
#include <vector>

#include "sheet/ObjectCheck.h"
#include "sheet/Sheet.h"

namespace nox::sheet {

struct SheetCounts {
    int good = 0;
    int near = 0;
    int bad = 0;
    int unchecked = 0;  // an unknown object or sizes that cannot be checked
    bool operator==(const SheetCounts&) const = default;
};

// One check per item, in the sheet's order, with the sheet's margin.
std::vector<std::optional<ObjectCheck>> CheckSheet(const Sheet& sheet);

SheetCounts CountVerdicts(const std::vector<std::optional<ObjectCheck>>& checks);

}  // namespace nox::sheet

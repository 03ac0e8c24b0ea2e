// The lines of a sheet's list, in the sheet's order: each item's own line
// and, under a checked item, one line per dimension. A list that makes its
// rows only when they are shown keeps these and asks for a line's texts as
// it draws the line.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ruler/GoodRun.h"
#include "ruler/Script.h"
#include "window/ObjectCheck.h"
#include "window/Sheet.h"
#include "window/SheetTexts.h"

namespace nox::window {

// The columns fit their headings and this many lines from the top: a list
// of thousands of items is not measured whole before it shows.
inline constexpr std::size_t kFittedLines = 1000;

struct SheetListLine {
    std::size_t item;
    int dimension;  // -1 on an item's own line
    // The item's verdict on its own line, the dimension's on its object's
    // ruler on a dimension's; none for an item that cannot be checked.
    std::optional<ruler::SizeVerdict> verdict;
    bool operator==(const SheetListLine&) const = default;
};

// The lines of the items checked as checks holds them, one check per item.
std::vector<SheetListLine> SheetListLines(const std::vector<std::optional<ObjectCheck>>& checks);

// What a line shows: ItemLine or DimensionLine; empty texts for a line that
// names no item or dimension of the sheet.
SheetLine SheetListLineTexts(const Sheet& sheet,
                             const std::vector<std::optional<ObjectCheck>>& checks,
                             const SheetListLine& line, ruler::ScriptIndex script,
                             char16_t decimalMark);

// The line of an item's dimension, or the item's own line for -1 or a
// dimension it does not have; none for an item with no line.
std::optional<std::size_t> SheetListLineOf(const std::vector<SheetListLine>& lines,
                                           std::size_t item, int dimension);

}  // namespace nox::window

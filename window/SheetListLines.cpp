/*
 * Flattens the checks of a sheet's items into one vector of lines and finds the way back from a
 * line to its texts, or from an item to its line. A line holds only indices and a verdict, so the
 * texts are made from the sheet and the checks when a line is asked for. The order SheetListLines
 * writes, an item's own line and then its dimensions by number, is what lets SheetListLineOf
 * search instead of scanning.
 */
#include "window/SheetListLines.h"

#include <algorithm>

namespace nox::window {

std::vector<SheetListLine> SheetListLines(const std::vector<std::optional<ObjectCheck>>& checks)
{
    // One line per item plus one per dimension of a checked item: items with 2 dimensions, no
    // check and 3 dimensions need 3 + 2 + 0 + 3 = 8.
    std::size_t count = checks.size();
    for (const std::optional<ObjectCheck>& check : checks)
        count += check ? check->dimensions.size() : 0;
    std::vector<SheetListLine> lines;
    lines.reserve(count);
    for (std::size_t item = 0; item < checks.size(); ++item) {
        const std::optional<ObjectCheck>& check = checks[item];
        if (!check) {
            // An unchecked item still gets its own line, so that every item of checks can be found
            // by SheetListLineOf.
            lines.push_back({item, -1, std::nullopt});
            continue;
        }
        lines.push_back({item, -1, check->verdict});
        for (std::size_t d = 0; d < check->dimensions.size(); ++d)
            lines.push_back({item, static_cast<int>(d), check->dimensions[d].Own().verdict});
    }
    return lines;
}

SheetLine SheetListLineTexts(const Sheet& sheet,
                             const std::vector<std::optional<ObjectCheck>>& checks,
                             const SheetListLine& line, ruler::ScriptIndex script,
                             char16_t decimalMark)
{
    // The sheet and the checks are indexed by the same item, so the index must lie within both.
    if (line.item >= sheet.items.size() || line.item >= checks.size())
        return {};
    const std::optional<ObjectCheck>& check = checks[line.item];
    if (line.dimension < 0)
        return ItemLine(sheet.items[line.item], check, script, decimalMark);
    if (!check)
        return {};
    return DimensionLine(*check, static_cast<std::size_t>(line.dimension), script, decimalMark);
}

std::optional<std::size_t> SheetListLineOf(const std::vector<SheetListLine>& lines,
                                           std::size_t item, int dimension)
{
    // The lines are in the order of their items: the item's own line is the
    // first of its lines, its dimensions follow in their order.
    const auto own = std::ranges::lower_bound(lines, item, {}, &SheetListLine::item);
    // The search stops at the first line whose item is not smaller, which for an item without
    // lines may belong to a later item.
    if (own == lines.end() || own->item != item)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(own - lines.begin());
    if (dimension < 0)
        return index;
    // With 2 and 3 dimensions in items 0 and 1, item 1's own line is at 3 and its dimension 1 at 3
    // + 1 + 1 = 5. Dimension 2 of item 0 would fall on 3, a line of item 1; the test below sees
    // that and the item's own line, 0, is returned.
    const std::size_t at = index + 1 + static_cast<std::size_t>(dimension);
    if (at < lines.size() && lines[at].item == item && lines[at].dimension == dimension)
        return at;
    return index;
}

}  // namespace nox::window

/*
 * Runs CheckObject over a sheet and tallies the results. An item that cannot be checked keeps an
 * empty place, so check i belongs to item i.
 */
#include "sheet/SheetCheck.h"

namespace nox::sheet {

std::vector<std::optional<ObjectCheck>> CheckSheet(const Sheet& sheet)
{
    std::vector<std::optional<ObjectCheck>> checks;
    checks.reserve(sheet.items.size());
    for (const SheetItem& item : sheet.items)
        checks.push_back(CheckObject(EntryOf(item), sheet.marginMm));
    return checks;
}

SheetCounts CountVerdicts(const std::vector<std::optional<ObjectCheck>>& checks)
{
    SheetCounts counts;
    for (const std::optional<ObjectCheck>& check : checks) {
        if (!check) {
            ++counts.unchecked;
            continue;
        }
        // The verdict is that of the item's worst dimension, so an item counts once however many
        // dimensions it has.
        switch (check->verdict) {
        case ruler::SizeVerdict::kGood:
            ++counts.good;
            break;
        case ruler::SizeVerdict::kNear:
            ++counts.near;
            break;
        case ruler::SizeVerdict::kBad:
            ++counts.bad;
            break;
        }
    }
    return counts;
}

}  // namespace nox::sheet

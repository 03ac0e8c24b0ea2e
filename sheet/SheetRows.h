// A sheet's checks as a table for other programs, the same in the
// command-line tool's TSV and in the CSV export: one row per item, dimension
// and ruler, texts in one script.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ruler/GoodRun.h"
#include "ruler/Script.h"
#include "sheet/Sheet.h"

namespace nox::sheet {

// The columns, in order, named as the header line names them:
// the item's label, its object key, the dimension's name, the length checked
// in mm (the clear one for an opening), the ruler (522, 429 or 388), "own" for
// the object's ruler or "other", the palace and sub-division indices, the
// verdict ("good", "near" or "bad"), the distances to the run's lower and
// upper edges (one decimal; empty when bad), the allowed range's first and
// last whole mm (empty when bad or when none fits the margin), the nearest
// good whole mm below and above (empty when good and not near, or when there
// is none), and the palace record.
inline constexpr std::array<std::string_view, 16> kSheetColumns{
    "label",         "object",        "dimension",     "length_mm",
    "ruler",         "role",          "palace",        "subdivision",
    "verdict",       "to_lower_mm",   "to_upper_mm",   "allowed_from_mm",
    "allowed_to_mm", "good_below_mm", "good_above_mm", "record",
};

using SheetRow = std::array<std::u16string, kSheetColumns.size()>;

// "good", "near" or "bad", as the rows name a verdict.
std::u16string_view VerdictName(ruler::SizeVerdict verdict);

// The rows of every item that can be checked, in the sheet's order; each
// dimension on the three rulers in the order of kRulerKinds.
std::vector<SheetRow> SheetRows(const Sheet& sheet, ruler::ScriptIndex script);

}  // namespace nox::sheet

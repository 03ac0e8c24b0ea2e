// The palace tables of the three rulers in the three scripts. The Unicode
// tables are the master copy; the other scripts are derived from them once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruler/Script.h"

namespace nox::ruler {

// The Unicode master table of a ruler (records joined by '#', fields by ';').
std::u16string_view UnicodePalaceTable(double rulerLength);

// The whole table of a ruler in a script; empty for an unknown ruler or script.
const std::u16string& PalaceTable(double rulerLength, ScriptIndex script);

// The records of that table, split once.
const std::vector<std::u16string>& PalaceRecords(double rulerLength, ScriptIndex script);

// The fields of record `palace` of that table, split once.
const std::vector<std::u16string>& PalaceFields(double rulerLength, ScriptIndex script, int palace);

}  // namespace nox::ruler

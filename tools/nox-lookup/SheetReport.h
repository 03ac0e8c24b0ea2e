// The checks of a size sheet's items (--sheet, or the one item of --object):
// an aligned table for people, with a summary and the tradition note, or the
// tab-separated lines of sheet/SheetRows.h for programs.
#pragma once

#include <string>

#include "sheet/Sheet.h"
#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {

// Every item of the sheet can be checked (as a sheet file's items can).
std::u16string SheetReport(const nox::sheet::Sheet& sheet, ruler::ScriptIndex script,
                           OutputForm form);

}  // namespace nox::lookup

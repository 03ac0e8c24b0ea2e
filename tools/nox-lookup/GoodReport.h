// The good intervals of one ruler over a range, as an aligned table or as
// tab-separated values.
#pragma once

#include <string>

#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {

std::u16string GoodReport(const GoodRange& range, ruler::ScriptIndex script, OutputForm form);

}  // namespace nox::lookup

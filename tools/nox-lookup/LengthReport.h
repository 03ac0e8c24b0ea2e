// The look-up of lengths on the three rulers, as an aligned table for people
// or as tab-separated values for programs.
#pragma once

#include <string>

#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {

std::u16string LengthReport(const LookupOptions& options);

}  // namespace nox::lookup

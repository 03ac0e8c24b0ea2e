// nox-lookup --objects: the object catalogue, with each object's key (what
// --object and sheet files name it by), Vietnamese name, dimensions in the
// order sizes are given, ruler and how it is measured.
#pragma once

#include <string>

#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {

std::u16string CatalogueReport(ruler::ScriptIndex script, OutputForm form);

}  // namespace nox::lookup

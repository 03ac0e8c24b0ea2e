// What `nox --pdf` is asked to write: a sheet file's pages or a good-size
// table, as PDF, in a script or the stored one.
#pragma once

#include <optional>
#include <string>

#include "ruler/Script.h"
#include "window/GoodTableForm.h"

namespace nox::window {

struct PdfJob {
    std::string output;
    std::optional<std::string> sheetFile;  // none: a good-size table
    GoodTableRequest table;
    std::optional<ruler::ScriptIndex> script;
};

}  // namespace nox::window

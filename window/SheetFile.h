// A size sheet on disk: opened from its JSON file, saved to it, exported as
// CSV for a spreadsheet. A problem leaves the sheet on screen and the file on
// disk as they were.
#pragma once

#include <filesystem>

#include "window/Sheet.h"
#include "window/SheetFileProblem.h"
#include "window/SheetJson.h"

namespace nox::window {

SheetReading OpenSheetFile(const std::filesystem::path& path);

// kNone or kCannotWrite.
SheetFileProblem SaveSheetFile(const std::filesystem::path& path, const Sheet& sheet);
SheetFileProblem ExportSheetCsv(const std::filesystem::path& path, const Sheet& sheet);

}  // namespace nox::window

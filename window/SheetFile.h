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

// kNone when written; kLinkSplit when written but the file's other hard
// links keep the old bytes; kReadOnly, kNotAFile or kCannotWrite when the
// file was left as it was. Links are followed and permission bits kept.
SheetFileProblem SaveSheetFile(const std::filesystem::path& path, const Sheet& sheet);
SheetFileProblem ExportSheetCsv(const std::filesystem::path& path, const Sheet& sheet);

}  // namespace nox::window

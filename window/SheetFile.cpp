/*
 * Connects the sheet's two text forms to the disk. Opening reads the whole file under a size cap
 * and hands the bytes to SheetFromJson; saving and exporting build the complete text first and
 * then replace the file through one shared helper, so both report a failed write the same way.
 */
#include "window/SheetFile.h"

#include "window/SheetCsv.h"
#include "window/WholeFile.h"

namespace nox::window {
namespace {

SheetFileProblem Replaced(const std::filesystem::path& path, std::string_view bytes)
{
    return ReplaceWholeFile(path, bytes) ? SheetFileProblem::kNone : SheetFileProblem::kCannotWrite;
}

}  // namespace

SheetReading OpenSheetFile(const std::filesystem::path& path)
{
    const FileBytes file = ReadWholeFile(path, kLargestSheetFileBytes);
    switch (file.status) {
    case FileReadStatus::kRead:
        return SheetFromJson(file.bytes);
    case FileReadStatus::kTooLarge:
        return {SheetFileProblem::kTooLarge, {}};
    case FileReadStatus::kCannotRead:
        break;
    }
    return {SheetFileProblem::kCannotRead, {}};
}

SheetFileProblem SaveSheetFile(const std::filesystem::path& path, const Sheet& sheet)
{
    return Replaced(path, SheetJson(sheet));
}

SheetFileProblem ExportSheetCsv(const std::filesystem::path& path, const Sheet& sheet)
{
    return Replaced(path, SheetCsv(sheet));
}

}  // namespace nox::window

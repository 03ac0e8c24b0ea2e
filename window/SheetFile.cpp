/*
 * Moves sheets between disk and memory: reading hands the file's bytes to SheetFromJson, while
 * saving and exporting share one way of replacing the file and differ only in the text they build.
 */
#include "window/SheetFile.h"

#include "files/Twins.h"
#include "files/WholeFile.h"
#include "window/OutputFile.h"
#include "window/SheetCsv.h"

namespace nox::window {
namespace {

SheetFileProblem Replaced(const std::filesystem::path& path, std::string_view bytes)
{
    return ProblemOf(files::ReplaceWholeFile(path, bytes));
}

}  // namespace

SheetReading OpenSheetFile(const std::filesystem::path& path)
{
    // Clears leftover twins of this file before it is read.
    files::RemoveStaleTwins(path);
    // The size limit goes to the reader itself, so a file past it comes back as kTooLarge and is
    // never parsed.
    const files::FileBytes file = files::ReadWholeFile(path, kLargestSheetFileBytes);
    switch (file.status) {
    case files::ReadStatus::kRead:
        return SheetFromJson(file.bytes);
    case files::ReadStatus::kTooLarge:
        return {SheetFileProblem::kTooLarge, {}};
    case files::ReadStatus::kMissing:
    // A missing file and an unreadable one get the same problem.
    case files::ReadStatus::kCannotRead:
        break;
    }
    return {SheetFileProblem::kCannotRead, {}};
}

SheetFileProblem SaveSheetFile(const std::filesystem::path& path, const Sheet& sheet)
{
    // The text is complete before the file is touched, so a failure while building it leaves the
    // old file alone.
    return Replaced(path, SheetJson(sheet));
}

SheetFileProblem ExportSheetCsv(const std::filesystem::path& path, const Sheet& sheet)
{
    return Replaced(path, SheetCsv(sheet));
}

}  // namespace nox::window

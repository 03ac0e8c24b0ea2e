/*
 * Writes an output file through a replacement that is committed only after the writer has
 * succeeded, and turns the write status into a problem for the user. The paths are compared first,
 * before a replacement is opened on the output.
 */
#include "window/OutputFile.h"

#include <system_error>

namespace nox::window {

SheetFileProblem ProblemOf(const files::WriteResult& result)
{
    switch (result.status) {
    case files::WriteStatus::kWritten:
        return SheetFileProblem::kNone;
    case files::WriteStatus::kLinkSplit:
        return SheetFileProblem::kLinkSplit;
    case files::WriteStatus::kReadOnly:
        return SheetFileProblem::kReadOnly;
    case files::WriteStatus::kNotAFile:
        return SheetFileProblem::kNotAFile;
    case files::WriteStatus::kFailed:
        break;
    }
    return SheetFileProblem::kCannotWrite;
}

SheetFileProblem WriteOutputFile(const std::filesystem::path& output,
                                 const std::filesystem::path& input, const OutputWriting& write)
{
    // The same device and file number: a link, a hard link or another
    // spelling of the input's path.
    std::error_code error;
    // With the error code the comparison answers false instead of throwing when a path cannot be
    // examined, so an output that does not exist yet goes on to the writing.
    if (!input.empty() && std::filesystem::equivalent(output, input, error))
        return SheetFileProblem::kSameAsInput;
    files::FileReplacement replacement(output);
    if (!replacement.State().Written())
        return ProblemOf(replacement.State());
    if (!write(replacement))
        return SheetFileProblem::kCannotWrite;
    return ProblemOf(replacement.Commit());
}

}  // namespace nox::window

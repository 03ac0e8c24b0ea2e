// A file made from what is on screen or in another file (a PDF of a sheet),
// written through the durable writer and never over the file it is made
// from, however that file is reached (a link, a hard link, another path).
#pragma once

#include <filesystem>
#include <functional>

#include "files/FileReplacement.h"
#include "window/SheetFileProblem.h"

namespace nox::window {

// Writes the whole new content into the replacement; false to give up (the
// writing failed, or the user cancelled): the file then stays as it was.
using OutputWriting = std::function<bool(files::FileReplacement&)>;

// What a write of the durable writer means to the user.
SheetFileProblem ProblemOf(const files::WriteResult& result);

// Checks output first (never the input, which may be empty for none; not a
// read-only or special file), then writes it. kNone or kLinkSplit when
// written; otherwise the file at output is as it was and no twin is left.
SheetFileProblem WriteOutputFile(const std::filesystem::path& output,
                                 const std::filesystem::path& input, const OutputWriting& write);

}  // namespace nox::window

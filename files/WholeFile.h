// Small files read and written whole: a read never waits on a pipe or a
// device and never takes more than it was asked to; a write goes through a
// FileReplacement.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/FileReplacement.h"

namespace nox::files {

enum class ReadStatus { kRead, kMissing, kTooLarge, kCannotRead };

struct FileBytes {
    ReadStatus status = ReadStatus::kCannotRead;
    std::string bytes;  // the whole file when it was read
    // For kCannotRead the system's error code (EISDIR for a folder, a pipe
    // or a device, which are never read); 0 otherwise.
    int error = 0;
};

// The file's bytes if it is a regular file of at most maxBytes bytes; more
// than that is never read.
FileBytes ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file's content with bytes through a FileReplacement.
WriteResult ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
                             unsigned newFileMode = kNewFileMode,
                             std::chrono::seconds staleAge = kStaleTwinAge);

}  // namespace nox::files

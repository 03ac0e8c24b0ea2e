// Small files read and written whole. A write puts the new bytes in a
// temporary file beside the old one, flushes it to the disk and renames it
// over the old one, so that a crash or a full disk leaves the old file or the
// new one, never a mix.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace nox::window {

enum class FileReadStatus { kRead, kCannotRead, kTooLarge };

struct FileBytes {
    FileReadStatus status = FileReadStatus::kCannotRead;
    std::string bytes;  // the whole file when it was read
};

// The file's bytes if it is a regular file of at most maxBytes bytes; more
// than that is never read.
FileBytes ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// False when the file could not be replaced; the old one is then untouched
// and no temporary file is left.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace nox::window

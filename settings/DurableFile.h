// Crash-safe replacement of small files: a writer holds an exclusive lock,
// taken within a short time or not at all, reads the current content, and
// puts the new content in place with a temporary file in the same folder that
// is flushed and renamed over the old one, so that a reader or a crash sees
// the old file or the new one, never a mix. All results are errno values, 0
// for success.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace nox::settings {

// An exclusive advisory lock (flock) on a file, held while the object lives.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Locks the file at path, opened for writing (so a file that may not be
    // written cannot be locked); with create set a missing file is made. Once
    // locked, the path must still name the same file: a writer that replaced it
    // meanwhile makes this try again. Another holder is waited for only a
    // quarter of a second in all, or the wait given, since writes are made on
    // the window's thread: after that the result is EWOULDBLOCK.
    static constexpr std::chrono::milliseconds kWait{250};
    int Lock(const std::filesystem::path& path, bool create,
             std::chrono::milliseconds wait = kWait);

private:
    int descriptor = -1;
};

enum class ReadStatus { Read, Missing, TooLarge };

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    mode_t mode = 0;  // permission bits of the file read
};

// The whole file, if it has at most maxBytes bytes.
int ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes, FileContent& content);

// Puts content in place at path with the given permission bits. Temporary
// files left by a writer that was killed are removed first; the caller holds
// the lock that all writers of path take.
int ReplaceFile(const std::filesystem::path& path, std::string_view content, mode_t mode);

// Renames a damaged file to "<name>.corrupt-<UTC time>" beside it, never
// over another file, and tells the new path in keptAs.
int SetAside(const std::filesystem::path& path, std::filesystem::path& keptAs);

// Makes the folder and its missing parents with owner-only permissions.
int MakeFolders(const std::filesystem::path& folder);

}  // namespace nox::settings

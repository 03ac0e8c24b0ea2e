// What the file-backed store needs around files::ReplaceWholeFile: an
// exclusive lock that writers hold while they read, change and replace a
// file, taken within a short time or not at all; a damaged file set aside;
// the store's folders. All results are errno values, 0 for success.
#pragma once

#include <chrono>
#include <filesystem>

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

// Renames a damaged file to "<name>.corrupt-<UTC time>" beside it, never
// over another file, and tells the new path in keptAs.
int SetAside(const std::filesystem::path& path, std::filesystem::path& keptAs);

// Makes the folder and its missing parents with owner-only permissions.
int MakeFolders(const std::filesystem::path& folder);

}  // namespace nox::settings

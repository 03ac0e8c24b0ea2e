#include "files/FileReplacement.h"

#include <cerrno>

#include "files/Twins.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nox::files {
namespace {

namespace fs = std::filesystem;

// A name taken already (by a twin of a process forked from this one, whose
// numbers ran the same) is given up for the next one.
constexpr int kTwinNameTries = 4;

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

#ifndef _WIN32
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;

// So that the rename itself survives a crash.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#endif

}  // namespace

#ifdef _WIN32

FileReplacement::FileReplacement(const fs::path& target, [[maybe_unused]] unsigned newFileMode,
                                 std::chrono::seconds staleAge)
    : realFile(FollowLinks(target))
{
    if (realFile.empty()) {
        state = {WriteStatus::kFailed, ERROR_CANT_RESOLVE_FILENAME};
        return;
    }
    const DWORD attributes = ::GetFileAttributesW(realFile.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            state = {WriteStatus::kFailed, static_cast<int>(error)};
            return;
        }
    } else {
        existed = true;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            state = {WriteStatus::kNotAFile, ERROR_DIRECTORY};
            return;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            state = {WriteStatus::kReadOnly, ERROR_ACCESS_DENIED};
            return;
        }
        // Opened for its attributes only: a device or a pipe is not waited on.
        const HANDLE probe =
            ::CreateFileW(realFile.c_str(), FILE_READ_ATTRIBUTES,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            BY_HANDLE_FILE_INFORMATION information{};
            const bool onDisk = ::GetFileType(probe) == FILE_TYPE_DISK;
            if (onDisk && ::GetFileInformationByHandle(probe, &information))
                hardLinked = information.nNumberOfLinks > 1;
            ::CloseHandle(probe);
            if (!onDisk) {
                state = {WriteStatus::kNotAFile, ERROR_BAD_FILE_TYPE};
                return;
            }
        }
    }
    RemoveStaleTwins(realFile, staleAge);
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int tries = 0; file == INVALID_HANDLE_VALUE && tries < kTwinNameTries; ++tries) {
        twin = FolderOf(realFile) / NewTwinName();
        // Not shared for deletion: another writer tidying the folder leaves it.
        file = ::CreateFileW(twin.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        twin.clear();
        Fail(static_cast<int>(::GetLastError()));
        return;
    }
    handle = file;
    state = {WriteStatus::kWritten, 0};
}

bool FileReplacement::Write(std::string_view bytes)
{
    constexpr std::size_t kLargestWrite = 1 << 30;
    while (state.Written() && !bytes.empty()) {
        const auto size =
            static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), size, &written, nullptr)) {
            Fail(static_cast<int>(::GetLastError()));
            break;
        }
        bytes.remove_prefix(written);
    }
    return state.Written();
}

WriteResult FileReplacement::Commit()
{
    if (twin.empty() || !state.Written())
        return state;
    if (!::FlushFileBuffers(handle)) {
        Fail(static_cast<int>(::GetLastError()));
        return state;
    }
    ::CloseHandle(handle);
    handle = nullptr;
    // ReplaceFileW gives the new file the old one's attributes and security.
    const bool replaced = (existed
                           && ::ReplaceFileW(realFile.c_str(), twin.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
                          || ::MoveFileExW(twin.c_str(), realFile.c_str(),
                                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        Fail(static_cast<int>(::GetLastError()));
        return state;
    }
    twin.clear();
    state = {hardLinked ? WriteStatus::kLinkSplit : WriteStatus::kWritten, 0};
    return state;
}

void FileReplacement::RemoveTwin()
{
    if (handle != nullptr) {
        ::CloseHandle(handle);
        handle = nullptr;
    }
    if (!twin.empty()) {
        ::DeleteFileW(twin.c_str());
        twin.clear();
    }
}

#else

FileReplacement::FileReplacement(const fs::path& target, unsigned newFileMode,
                                 std::chrono::seconds staleAge)
    : realFile(FollowLinks(target))
{
    if (realFile.empty()) {
        state = {WriteStatus::kFailed, ELOOP};
        return;
    }
    // stat, never open: opening a pipe would wait for a reader.
    struct stat info {};
    if (::stat(realFile.c_str(), &info) == 0) {
        existed = true;
        if (!S_ISREG(info.st_mode)) {
            state = {WriteStatus::kNotAFile, S_ISDIR(info.st_mode) ? EISDIR : EINVAL};
            return;
        }
        // A file without any write bit is read-only even to the super-user.
        if ((info.st_mode & kAnyWrite) == 0) {
            state = {WriteStatus::kReadOnly, EACCES};
            return;
        }
        if (::access(realFile.c_str(), W_OK) != 0) {
            state = {WriteStatus::kReadOnly, errno};
            return;
        }
        hardLinked = info.st_nlink > 1;
    } else if (errno != ENOENT) {
        state = {WriteStatus::kFailed, errno};
        return;
    }
    RemoveStaleTwins(realFile, staleAge);
    const mode_t mode = existed ? (info.st_mode & kPermissionBits) : newFileMode;
    for (int tries = 0; descriptor < 0 && tries < kTwinNameTries; ++tries) {
        twin = FolderOf(realFile) / NewTwinName();
        descriptor = ::open(twin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                            existed ? S_IRUSR | S_IWUSR : mode);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0) {
        twin.clear();
        Fail(errno);
        return;
    }
    // Held until the rename, so that no other writer takes the twin for a stale one.
    ::flock(descriptor, LOCK_EX);
    if (existed) {
        // The owner and group stay where the system allows it; the bits
        // (set after them, which may clear set-id bits) always do.
        if (::fchown(descriptor, info.st_uid, info.st_gid) != 0) {
            // Not this user's to give: the new file is the user's own.
        }
        if (::fchmod(descriptor, mode) != 0) {
            Fail(errno);
            return;
        }
    }
    state = {WriteStatus::kWritten, 0};
}

bool FileReplacement::Write(std::string_view bytes)
{
    while (state.Written() && !bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR)
                Fail(errno);
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return state.Written();
}

WriteResult FileReplacement::Commit()
{
    if (twin.empty() || !state.Written())
        return state;
    if (::fsync(descriptor) != 0 || ::rename(twin.c_str(), realFile.c_str()) != 0) {
        Fail(errno);
        return state;
    }
    // Flushed and in place: whatever close says changes nothing now.
    twin.clear();
    ::close(descriptor);
    descriptor = -1;
    SyncFolder(FolderOf(realFile));
    state = {hardLinked ? WriteStatus::kLinkSplit : WriteStatus::kWritten, 0};
    return state;
}

void FileReplacement::RemoveTwin()
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
    if (!twin.empty()) {
        ::unlink(twin.c_str());
        twin.clear();
    }
}

#endif

FileReplacement::~FileReplacement() { RemoveTwin(); }

void FileReplacement::Fail(int error)
{
    state = {WriteStatus::kFailed, error};
    RemoveTwin();
}

}  // namespace nox::files

// A new version of a file, written into a short-named twin beside it and put
// in the file's place only once it is whole and on the disk, so that a crash,
// a kill or a full disk leaves the old file or the new one, never a mix.
// What the user set on the file is kept: a symbolic link stays a link and its
// real file is replaced, the permission bits (or Windows' read-only
// attribute) stay, a read-only file is refused rather than replaced, and a
// folder, a pipe or a device is never opened.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "files/Twins.h"

namespace nox::files {

// Permission bits of a file that did not exist yet, narrowed by the umask.
constexpr unsigned kNewFileMode = 0666;

enum class WriteStatus {
    kWritten,
    kLinkSplit,  // written; the file had other hard links, which keep the old bytes
    kReadOnly,   // the file is read-only or may not be written: left as it was
    kNotAFile,   // a folder, a pipe or a device: left as it was, never opened
    kFailed,     // the system refused (full disk, folder that may not be written...)
};

struct WriteResult {
    WriteStatus status = WriteStatus::kFailed;
    // The system's error code (errno, or GetLastError on Windows) for the
    // refusals and failures, 0 when written.
    int error = 0;

    bool Written() const
    {
        return status == WriteStatus::kWritten || status == WriteStatus::kLinkSplit;
    }
};

class FileReplacement {
public:
    // Follows symbolic links to the real file, checks it and creates its
    // twin, after removing the stale twins that killed writers left there
    // (see RemoveStaleTwins for staleAge).
    explicit FileReplacement(const std::filesystem::path& target,
                             unsigned newFileMode = kNewFileMode,
                             std::chrono::seconds staleAge = kStaleTwinAge);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // A twin that was not committed is removed: the file stays as it was.
    ~FileReplacement();

    // kWritten while the twin takes bytes; otherwise why the file is refused.
    const WriteResult& State() const { return state; }
    // The file that will be replaced: the target with its links followed.
    const std::filesystem::path& RealFile() const { return realFile; }

    // False once a write has failed; the failure is given again by Commit.
    bool Write(std::string_view bytes);
    // Flushes the twin and renames it over the real file.
    WriteResult Commit();

private:
    void Fail(int error);
    void RemoveTwin();

    std::filesystem::path realFile;
    std::filesystem::path twin;
    WriteResult state;
    bool existed = false;
    bool hardLinked = false;
    void* handle = nullptr;  // Windows: the twin's HANDLE
    int descriptor = -1;     // elsewhere: the twin's descriptor, locked while it is written
};

}  // namespace nox::files

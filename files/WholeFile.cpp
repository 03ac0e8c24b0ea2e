/*
 * Reads a file into memory up to a size limit, and replaces one through a FileReplacement. The
 * platforms differ only in how they open, read and close; ReadOpen holds the shared checks and
 * loop. System errors come back as a status with the errno value.
 */
#include "files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace nox::files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunkBytes = 64 * 1024;

#ifdef _WIN32
int OpenForReading(const fs::path& path)
{
    // Not a device: opening one (CON, a COM port) could wait for ever.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file passes this test, so that _wopen sets ENOENT and the caller can report
    // kMissing.
    if (!error && fs::exists(status) && !fs::is_regular_file(status)) {
        errno = EISDIR;
        return -1;
    }
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int ReadSome(int fd, char* into, std::size_t size)
{
    return ::_read(fd, into, static_cast<unsigned>(size));
}
int Close(int fd) { return ::_close(fd); }
#else
int OpenForReading(const fs::path& path)
{
    // Non-blocking, so that a pipe in the file's place cannot stall the read.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}
ssize_t ReadSome(int fd, char* into, std::size_t size) { return ::read(fd, into, size); }
int Close(int fd) { return ::close(fd); }
#endif

// Leaves fd open on every return; the caller closes it.
FileBytes ReadOpen(int fd, std::size_t maxBytes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {ReadStatus::kCannotRead, {}, errno};
    // Checked on the open descriptor, so the file tested is the one read.
    if (!S_ISREG(info.st_mode))
        return {ReadStatus::kCannotRead, {}, EISDIR};
    FileBytes content;
    char chunk[kReadChunkBytes];
    for (;;) {
        const auto got = ReadSome(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {ReadStatus::kCannotRead, {}, errno};
        }
        if (got == 0)
            break;
        content.bytes.append(chunk, static_cast<std::size_t>(got));
        // Counted while reading, so a file that grows meanwhile is still limited. Exactly maxBytes
        // is accepted, one byte more is not, and at most one chunk beyond the limit is held.
        if (content.bytes.size() > maxBytes)
            return {ReadStatus::kTooLarge, {}, 0};
    }
    content.status = ReadStatus::kRead;
    return content;
}

}  // namespace

FileBytes ReadWholeFile(const fs::path& path, std::size_t maxBytes)
{
    const int fd = OpenForReading(path);
    if (fd < 0) {
        const int error = errno;
        return error == ENOENT ? FileBytes{ReadStatus::kMissing, {}, 0}
                               : FileBytes{ReadStatus::kCannotRead, {}, error};
    }
    FileBytes content = ReadOpen(fd, maxBytes);
    // The result already carries its errno, which closing could overwrite.
    Close(fd);
    return content;
}

WriteResult ReplaceWholeFile(const fs::path& path, std::string_view bytes, unsigned newFileMode,
                             std::chrono::seconds staleAge)
{
    FileReplacement replacement(path, newFileMode, staleAge);
    // The result can be ignored: after a refusal or a failed write, Commit returns that same state
    // and leaves the file alone.
    replacement.Write(bytes);
    return replacement.Commit();
}

}  // namespace nox::files

#include "settings/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace nox::settings {
namespace {

constexpr int kLockAttempts = 16;  // a file replaced this often while we wait is given up
// Short, so that a writer waiting for another one that writes in a loop still
// finds the lock free between two of its writes.
constexpr auto kLockPollInterval = std::chrono::microseconds(200);
constexpr mode_t kFolderMode = 0700;
constexpr std::string_view kTemporaryTag = ".nox-tmp-";
constexpr std::string_view kCorruptTag = ".corrupt-";
constexpr std::size_t kReadChunkBytes = 64 * 1024;
constexpr std::size_t kTimeTextCapacity = 32;

class Descriptor {
public:
    explicit Descriptor(int fd) : descriptor(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    int get() const { return descriptor; }
    int release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

int WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int SyncFolder(const std::filesystem::path& folder)
{
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Temporary files of killed writers: only a lock holder has one, so any that
// is there while we hold the lock is left over.
void RemoveLeftTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = path.filename().string() + std::string(kTemporaryTag);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::string UtcTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[kTimeTextCapacity];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The exclusive lock on fd, polled until the deadline: flock itself cannot
// be told how long to wait.
int LockBefore(int fd, std::chrono::steady_clock::time_point deadline)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            return error;
        std::this_thread::sleep_for(kLockPollInterval);
    }
    return 0;
}

}  // namespace

FileLock::~FileLock()
{
    if (descriptor >= 0)
        ::close(descriptor);  // closing releases the lock
}

int FileLock::Lock(const std::filesystem::path& path, bool create, std::chrono::milliseconds wait)
{
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        Descriptor fd(::open(path.c_str(), flags, S_IRUSR | S_IWUSR));
        if (fd.get() < 0)
            return errno;
        if (const int error = LockBefore(fd.get(), deadline); error != 0)
            return error;
        struct stat locked {};
        struct stat current {};
        if (::fstat(fd.get(), &locked) != 0)
            return errno;
        if (::stat(path.c_str(), &current) == 0 && current.st_dev == locked.st_dev
            && current.st_ino == locked.st_ino) {
            if (descriptor >= 0)
                ::close(descriptor);
            descriptor = fd.release();
            return 0;
        }
    }
    return EWOULDBLOCK;
}

int ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes, FileContent& content)
{
    content = FileContent{};
    // Non-blocking, so that a pipe put in the file's place cannot stall the read.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return errno == ENOENT ? 0 : errno;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EISDIR;
    content.mode = info.st_mode & 07777;
    std::string bytes;
    char chunk[kReadChunkBytes];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            content.status = ReadStatus::TooLarge;
            return 0;
        }
    }
    content.status = ReadStatus::Read;
    content.bytes = std::move(bytes);
    return 0;
}

int ReplaceFile(const std::filesystem::path& path, std::string_view content, mode_t mode)
{
    RemoveLeftTemporaries(path);
    const std::filesystem::path temporary =
        path.string() + std::string(kTemporaryTag) + std::to_string(::getpid());
    Descriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (fd.get() < 0)
        return errno;
    int error = WriteAll(fd.get(), content);
    if (error == 0 && ::fchmod(fd.get(), mode) != 0)
        error = errno;  // the umask may have narrowed it
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (::close(fd.release()) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(FolderOf(path));
}

int SetAside(const std::filesystem::path& path, std::filesystem::path& keptAs)
{
    const std::string base = path.string() + std::string(kCorruptTag) + UtcTimeText();
    std::string target = base;
    std::error_code error;
    for (int counter = 1; std::filesystem::exists(target, error) || error; ++counter) {
        if (error)
            return error.value();
        target = base + "-" + std::to_string(counter);
    }
    if (::rename(path.c_str(), target.c_str()) != 0)
        return errno;
    keptAs = target;
    return SyncFolder(FolderOf(path));
}

int MakeFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), kFolderMode) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace nox::settings

/*
 * Takes flock locks on files, moves damaged files out of the way and makes folders, handing
 * failures back as errno values. A lock belongs to the opened file and not to its path, so Lock
 * opens, waits and then checks that the path still leads to what it locked, starting over if not.
 * SetAside syncs the folder after its rename, so that the new name outlasts a crash.
 */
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
constexpr std::string_view kCorruptTag = ".corrupt-";
constexpr std::size_t kTimeTextCapacity = 32;

// Closes its descriptor on every early return; release hands it on and leaves -1, which the
// destructor skips.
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

int SyncFolder(const std::filesystem::path& folder)
{
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno;
    // errno is read before fd's destructor runs, so close cannot overwrite it.
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    // A bare file name has an empty parent path, which open would refuse.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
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
        // The deadline is checked only after a refused try, so a wait of zero still tries once.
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
    // One deadline covers all the attempts, so reopening a replaced file does not restart the
    // wait.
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
        // Device and inode together identify a file. On a mismatch fd closes here, dropping the
        // useless lock before the next attempt.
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

int SetAside(const std::filesystem::path& path, std::filesystem::path& keptAs)
{
    const std::string base = path.string() + std::string(kCorruptTag) + UtcTimeText();
    std::string target = base;
    std::error_code error;
    // exists returns false on failure, so error is tested too. Taken names lead from base to
    // base-1, then base-2.
    for (int counter = 1; std::filesystem::exists(target, error) || error; ++counter) {
        if (error)
            return error.value();
        target = base + "-" + std::to_string(counter);
    }
    if (::rename(path.c_str(), target.c_str()) != 0)
        return errno;
    // Set before the sync, so the caller learns the new path even if that fails.
    keptAs = target;
    return SyncFolder(FolderOf(path));
}

int MakeFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        // For a/b this makes a, then a/b. EEXIST also covers a plain file, hence the directory
        // check below.
        if (::mkdir(made.c_str(), kFolderMode) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace nox::settings

/*
 * Makes names for temporary twins, tells them from a folder's other entries and removes the ones
 * left over. RemoveStaleTwins resolves links first, then deletes an entry only if its name fits,
 * it has gone unchanged long enough and no writer holds it. Making and recognising names share the
 * same prefix, suffix and digit count, so changing one of them also stops twins already on disk
 * from being recognised. Tidying reports no failure: what cannot be removed stays.
 */
#include "files/Twins.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <system_error>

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

constexpr std::string_view kTwinPrefix = ".nox-";
constexpr std::string_view kTwinSuffix = ".tmp";
constexpr std::size_t kTwinDigits = 16;
constexpr std::string_view kEarlierTwinTag = ".nox-tmp-";
constexpr int kMostLinkHops = 40;  // as the system's own limit (ELOOP)

// Empty text is refused, so "a.txt.nox-tmp-7" counts as a twin of "a.txt" but "a.txt.nox-tmp-"
// does not.
bool AllOf(std::string_view text, std::string_view allowed)
{
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// The name as UTF-8 on Windows (a name that is no UTF-16 loses only the
// broken unit), as it is elsewhere.
std::string NameText(const fs::path& name)
{
#ifdef _WIN32
    const std::wstring& wide = name.native();
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                          nullptr, nullptr);
    return text;
#else
    return name.native();
#endif
}

bool UnchangedFor(const fs::path& entry, std::chrono::seconds age)
{
    std::error_code error;
    const fs::file_time_type changed = fs::last_write_time(entry, error);
    // An entry whose time cannot be read counts as changed, so it is kept.
    return !error && fs::file_time_type::clock::now() - changed >= age;
}

// Numbers of their own in every process: a forked one does not run on
// with its parent's numbers.
std::uint64_t NextNumber()
{
#ifdef _WIN32
    static std::mt19937_64 numbers{std::random_device{}()};
#else
    static pid_t seededIn = -1;
    static std::mt19937_64 numbers;
    // A forked child inherits both statics, and the differing process id is what makes it seed
    // again.
    if (seededIn != ::getpid()) {
        seededIn = ::getpid();
        numbers.seed(std::random_device{}() ^ static_cast<std::uint64_t>(seededIn));
    }
#endif
    return numbers();
}

#ifdef _WIN32
// A writer holds its twin open without sharing its deletion, so deleting a
// twin in use fails.
void RemoveIfUnheld(const fs::path& entry) { ::DeleteFileW(entry.c_str()); }
#else
void RemoveIfUnheld(const fs::path& entry)
{
    struct stat info {};
    if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return;
    // The entry may have been swapped since lstat: a link now makes the open fail, and a pipe does
    // not block it.
    const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    // A writer holds the lock on its twin from its making to its rename.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(entry.c_str());
    ::close(fd);
}
#endif

}  // namespace

std::string NewTwinName()
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t number = NextNumber();
    std::string digits(kTwinDigits, '0');
    // Lowest digit first, so 0x1a begins "a1" and zeros follow. Sixteen digits hold all 64 bits,
    // so different numbers give different names.
    for (char& digit : digits) {
        digit = kHex[number % 16];
        number /= 16;
    }
    return std::string(kTwinPrefix) + digits + std::string(kTwinSuffix);
}

bool IsTwinName(std::string_view entryName, std::string_view fileName)
{
    // The exact length, 5 + 16 + 4 = 25, keeps prefix and suffix from overlapping. fileName plays
    // no part here: twins of other files in the folder match too.
    if (entryName.size() == kTwinPrefix.size() + kTwinDigits + kTwinSuffix.size()
        && entryName.starts_with(kTwinPrefix) && entryName.ends_with(kTwinSuffix)) {
        return AllOf(entryName.substr(kTwinPrefix.size(), kTwinDigits), "0123456789abcdef");
    }
    // The order matters: each starts_with proves the name long enough for the substr after it,
    // which would otherwise throw.
    return !fileName.empty() && entryName.starts_with(fileName)
           && entryName.substr(fileName.size()).starts_with(kEarlierTwinTag)
           && AllOf(entryName.substr(fileName.size() + kEarlierTwinTag.size()), "0123456789");
}

void RemoveStaleTwins(const fs::path& file, std::chrono::seconds staleAge)
{
    const fs::path real = FollowLinks(file);
    if (real.empty())
        return;
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const std::string fileName = NameText(real.filename());
    std::error_code error;
    // The error_code forms keep an unreadable folder from throwing; the loop just ends.
    for (fs::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        const fs::path& entry = entries->path();
        if (IsTwinName(NameText(entry.filename()), fileName) && UnchangedFor(entry, staleAge))
            RemoveIfUnheld(entry);
    }
}

fs::path FollowLinks(const fs::path& path)
{
    fs::path at = path;
    for (int hop = 0; hop < kMostLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error)))
            return at;
        const fs::path link = fs::read_symlink(at, error);
        if (error)
            return at;
        // A relative link counts from the folder it lies in: "a/b" pointing to "../c" becomes
        // "a/../c".
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    return {};
}

}  // namespace nox::files

#include "window/WholeFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>

// Flushing a file to the disk is not standard C++: the C library of each
// system does it (fsync, _commit).
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace nox::window {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunkBytes = 64 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Created here, never an existing file: a name of its own for each write, so
// that two writers of one file cannot mix their bytes.
OpenFile CreateForWriting(const fs::path& path)
{
#ifdef _WIN32
    const int fd =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    std::FILE* file = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
    if (fd >= 0 && file == nullptr) {
        _close(fd);
    }
#else
    constexpr mode_t kReadWrite = 0666;  // narrowed by the umask, as any new file
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadWrite);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (fd >= 0 && file == nullptr) {
        ::close(fd);
    }
#endif
    return OpenFile(file);
}

bool FlushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

// So that the rename itself survives a crash; Windows has no such step.
void FlushFolder([[maybe_unused]] const fs::path& folder)
{
#ifndef _WIN32
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

fs::path TemporaryTwin(const fs::path& path)
{
    static std::mt19937_64 numbers{std::random_device{}()};
    fs::path twin = path;
    twin += ".nox-tmp-" + std::to_string(numbers());
    return twin;
}

bool WriteFlushed(const fs::path& path, std::string_view bytes)
{
    const OpenFile file = CreateForWriting(path);
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()
           && FlushToDisk(file.get());
}

}  // namespace

FileBytes ReadWholeFile(const fs::path& path, std::size_t maxBytes)
{
    // Not a pipe, a device or a folder: opening one could wait for ever.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    FileBytes content;
    char chunk[kReadChunkBytes];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        content.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (content.bytes.size() > maxBytes) {
            return {FileReadStatus::kTooLarge, {}};
        }
    }
    if (in.bad()) {
        return {};
    }
    content.status = FileReadStatus::kRead;
    return content;
}

bool ReplaceWholeFile(const fs::path& path, std::string_view bytes)
{
    const fs::path twin = TemporaryTwin(path);
    std::error_code error;
    if (!WriteFlushed(twin, bytes)) {
        fs::remove(twin, error);
        return false;
    }
    fs::rename(twin, path, error);
    if (error) {
        fs::remove(twin, error);
        return false;
    }
    FlushFolder(path.parent_path());
    return true;
}

}  // namespace nox::window

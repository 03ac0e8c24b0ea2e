/*
 * Works out paths from the environment and the user database without creating or checking anything
 * on disk. HiveFolder supplies the folder for both file functions, and an empty path travels up
 * through them as the sign that no place was found.
 */
#include "settings/HiveLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace nox::settings {
namespace {

constexpr const char* kHiveFileExtension = ".reg";
constexpr const char* kLockFileExtension = ".reg.lock";

std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return {};
    std::filesystem::path path(value);
    // A relative value counts as unset, since it would make the location depend on the working
    // directory.
    return path.is_absolute() ? path : std::filesystem::path{};
}

std::filesystem::path HomeFolder()
{
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty())
        return home;
    // The record is in storage the C library owns and may reuse, so the folder is copied into a
    // path at once.
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? std::filesystem::path(user->pw_dir)
                                                      : std::filesystem::path{};
}

}  // namespace

std::filesystem::path HiveFolder()
{
    std::filesystem::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::filesystem::path home = HomeFolder();
        if (home.empty())
            return {};
        config = home / ".config";
    }
    return config / "nox" / "registry";
}

std::filesystem::path HiveFilePath(const RootKey& root)
{
    const std::filesystem::path folder = HiveFolder();
    // An empty folder joined with a file name would give a relative path in the working directory,
    // so it is returned as it is.
    return folder.empty() ? folder : folder / (std::string(root.shortName) + kHiveFileExtension);
}

std::filesystem::path HiveLockPath(const RootKey& root)
{
    const std::filesystem::path folder = HiveFolder();
    return folder.empty() ? folder : folder / (std::string(root.shortName) + kLockFileExtension);
}

}  // namespace nox::settings

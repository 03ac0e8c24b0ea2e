/*
 * Maps errno values to Windows error codes, several of them sharing one code.
 */
#include "settings/SystemErrors.h"

#include <cerrno>

namespace nox::settings {

std::int32_t WindowsErrorOf(int errnoValue, std::int32_t fallback)
{
    constexpr std::int32_t kPathNotFound = 3;       // ERROR_PATH_NOT_FOUND
    constexpr std::int32_t kFileNameTooLong = 206;  // ERROR_FILENAME_EXCED_RANGE
    switch (errnoValue) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case ENOENT:
    case ENOTDIR:
        return kPathNotFound;
    case ENAMETOOLONG:
        return kFileNameTooLong;
    case EFBIG:
        return kFileTooLarge;
    // On Linux EAGAIN has the same value, so a separate case for it would not compile.
    case EWOULDBLOCK:
        return kLockViolation;  // another writer kept the lock too long
    // The caller's fallback can tell a failed read from a failed write.
    default:
        return fallback;
    }
}

}  // namespace nox::settings

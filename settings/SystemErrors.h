// File-system failures of the file-backed store as the Windows error codes
// that the registry and profile functions would report.
#pragma once

#include <cstdint>

namespace nox::settings {

inline constexpr std::int32_t kAccessDenied = 5;       // ERROR_ACCESS_DENIED
inline constexpr std::int32_t kWriteFault = 29;        // ERROR_WRITE_FAULT
inline constexpr std::int32_t kReadFault = 30;         // ERROR_READ_FAULT
inline constexpr std::int32_t kLockViolation = 33;     // ERROR_LOCK_VIOLATION
inline constexpr std::int32_t kInvalidParameter = 87;  // ERROR_INVALID_PARAMETER
inline constexpr std::int32_t kDiskFull = 112;         // ERROR_DISK_FULL
inline constexpr std::int32_t kFileTooLarge = 223;     // ERROR_FILE_TOO_LARGE

// The Windows code for errnoValue; otherwise fallback.
std::int32_t WindowsErrorOf(int errnoValue, std::int32_t fallback);

}  // namespace nox::settings

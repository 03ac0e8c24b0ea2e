// Key paths as the registry reads them: parts separated by backslashes, runs
// of backslashes counting as one, a trailing backslash ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nox::settings {

inline constexpr std::int32_t kInvalidName = 123;  // ERROR_INVALID_NAME
inline constexpr std::int32_t kBadPathname = 161;  // ERROR_BAD_PATHNAME

// The path with its parts joined by single backslashes, in normal. A path that
// starts with a backslash is refused with kBadPathname; one with a line break
// with kInvalidName, since a section line of the hive file cannot hold it.
std::int32_t NormaliseKeyPath(std::string_view path, std::string& normal);

}  // namespace nox::settings

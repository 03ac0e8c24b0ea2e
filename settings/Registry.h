// Single named values that outlive the program: in the registry on Windows,
// in a file-backed hive elsewhere, or in an INI file named by the hive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nox::settings {

// Text is UTF-8. A text holding TCVN3 code units carries each unit as the
// UTF-8 form of U+0000..U+00FF.
using Value = std::variant<std::string, bool, std::int16_t, std::int32_t, double>;

inline constexpr std::int32_t kNotCalled = 99;  // no registry or INI function was called

// The handle value of a predefined root key, 1 for an existing file, 0 for neither.
std::int32_t ResolveHive(const std::string& hive);

// out receives deflt first and is overwritten only by a value actually read.
// Returns 0, the system's error code (2 missing, 234 too large), or kNotCalled.
std::int32_t ReadSetting(const std::string& hive, const std::string& keyPath,
                         const std::string& valueName, const std::string& kind, const Value& deflt,
                         Value& out);

std::int32_t WriteSetting(const std::string& hive, const std::string& keyPath,
                          const std::string& valueName, const std::string& kind,
                          const Value& value);

// Removes the value: 2 when it or its key is missing. An INI file's keys are
// not removed: kNotCalled.
std::int32_t DeleteSetting(const std::string& hive, const std::string& keyPath,
                           const std::string& valueName);

// One change of WriteSettings: the value written as WriteSetting writes it,
// or removed as DeleteSetting removes it when it holds nothing.
struct SettingChange {
    std::string keyPath;
    std::string valueName;
    std::string kind;
    std::optional<Value> value;
};

// The changes in order, as one: in the file-backed hive under one lock, read
// once and replaced once, all or none; the Windows registry and INI files
// take them one after the other. Returns the first nonzero result of a
// change, or of putting them in place; a value to remove that is not there
// is no failure.
std::int32_t WriteSettings(const std::string& hive, const std::vector<SettingChange>& changes);

}  // namespace nox::settings

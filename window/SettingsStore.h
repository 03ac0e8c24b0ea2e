// The store the windows keep their values in, passed to them so that tests
// can give them one of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/Registry.h"

namespace nox::window {

// Where one value lives and the kind letter it is stored with ("D" a 32-bit
// integer, "S" text).
struct SettingName {
    std::string_view hive;
    std::string keyPath;
    std::string_view valueName;
    std::string_view kind;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // deflt when the value is missing or cannot be read.
    virtual settings::Value Read(const SettingName& name, const settings::Value& deflt) const = 0;
    // A failed write leaves the old value; nobody looks at the result.
    virtual void Write(const SettingName& name, const settings::Value& value) = 0;
    // What the store could not read of its files and where it kept them, one
    // line naming the file, each given once; nothing when all was read.
    virtual std::optional<std::string> TakeNotice() = 0;
};

}  // namespace nox::window

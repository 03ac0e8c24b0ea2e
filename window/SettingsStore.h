// The store the windows keep their values in, passed to them so that tests
// can give them one of their own.
#pragma once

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
};

}  // namespace nox::window

// The store the windows keep their values in, passed to them so that tests
// can give them one of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Registry.h"
#include "settings/StoreNotice.h"

namespace nox::window {

// Where one value lives and the kind letter it is stored with ("D" a 32-bit
// integer, "S" text).
struct SettingName {
    std::string_view hive;
    std::string keyPath;
    std::string_view valueName;
    std::string_view kind;
};

// One change of WriteTogether: the value written, or removed when it holds nothing.
struct SettingChange {
    SettingName name;
    std::optional<settings::Value> value;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // deflt when the value is missing or cannot be read.
    virtual settings::Value Read(const SettingName& name, const settings::Value& deflt) const = 0;
    // The values one user action writes, as one: another writer holding the
    // store is waited for once, not once per value, and when it cannot be had
    // every value stays as it was. Nobody looks at the result.
    virtual void WriteTogether(const std::vector<SettingChange>& changes) = 0;
    // A failed write leaves the old value.
    void Write(const SettingName& name, const settings::Value& value)
    {
        WriteTogether({{name, value}});
    }
    // What the store could not read of its files and where it kept them, each
    // given once; nothing when all was read.
    virtual std::optional<settings::StoreNotice> TakeNotice() = 0;
};

}  // namespace nox::window

/*
 * Passes each store call on to the settings functions, copying the name's views into strings; the
 * class keeps no state of its own.
 */
#include "window/RegistryStore.h"

#include "settings/StoreNotice.h"

namespace nox::window {

settings::Value RegistryStore::Read(const SettingName& name, const settings::Value& deflt) const
{
    // Starting from deflt means out holds a usable value even if the read leaves it untouched.
    settings::Value out = deflt;
    settings::ReadSetting(std::string(name.hive), name.keyPath, std::string(name.valueName),
                          std::string(name.kind), deflt, out);
    return out;
}

void RegistryStore::Write(const SettingName& name, const settings::Value& value)
{
    settings::WriteSetting(std::string(name.hive), name.keyPath, std::string(name.valueName),
                           std::string(name.kind), value);
}

std::optional<std::string> RegistryStore::TakeNotice() { return settings::TakeStoreNotice(); }

}  // namespace nox::window

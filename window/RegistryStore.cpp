#include "window/RegistryStore.h"

namespace nox::window {

settings::Value RegistryStore::Read(const SettingName& name, const settings::Value& deflt) const
{
    // Starting from deflt means out holds a usable value even if the read leaves it untouched.
    settings::Value out = deflt;
    settings::ReadSetting(std::string(name.hive), name.keyPath, std::string(name.valueName),
                          std::string(name.kind), deflt, out);
    return out;
}

// The changes go to the registry layer as one for each run of one hive: the
// program keeps all its values in one.
void RegistryStore::WriteTogether(const std::vector<SettingChange>& changes)
{
    for (auto first = changes.begin(); first != changes.end();) {
        std::vector<settings::SettingChange> run;
        auto next = first;
        for (; next != changes.end() && next->name.hive == first->name.hive; ++next) {
            run.push_back({next->name.keyPath, std::string(next->name.valueName),
                           std::string(next->name.kind), next->value});
        }
        settings::WriteSettings(std::string(first->name.hive), run);
        first = next;
    }
}

std::optional<settings::StoreNotice> RegistryStore::TakeNotice()
{
    return settings::TakeStoreNotice();
}

}  // namespace nox::window

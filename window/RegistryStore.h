// The real settings store: the registry on Windows, the file-backed hive elsewhere.
#pragma once

#include "window/SettingsStore.h"

namespace nox::window {

class RegistryStore final : public SettingsStore {
public:
    settings::Value Read(const SettingName& name, const settings::Value& deflt) const override;
    void WriteTogether(const std::vector<SettingChange>& changes) override;
    std::optional<settings::StoreNotice> TakeNotice() override;
};

}  // namespace nox::window

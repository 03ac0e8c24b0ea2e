// The real settings store: the registry on Windows, the file-backed hive elsewhere.
#pragma once

#include "window/SettingsStore.h"

namespace nox::window {

class RegistryStore final : public SettingsStore {
public:
    settings::Value Read(const SettingName& name, const settings::Value& deflt) const override;
    void Write(const SettingName& name, const settings::Value& value) override;
    std::optional<std::string> TakeNotice() override;
};

}  // namespace nox::window

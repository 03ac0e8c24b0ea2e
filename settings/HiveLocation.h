// Where the file-backed hive lives: one file per root under
// $XDG_CONFIG_HOME/nox/registry (~/.config when the variable is unset, empty
// or not an absolute path), e.g. HKCU.reg.
#pragma once

#include <filesystem>

#include "settings/RootKeys.h"

namespace nox::settings {

// All three are empty when there is no home folder to put them in.
std::filesystem::path HiveFolder();
std::filesystem::path HiveFilePath(const RootKey& root);
// The file whose lock all writers of the root's hive take.
std::filesystem::path HiveLockPath(const RootKey& root);

}  // namespace nox::settings

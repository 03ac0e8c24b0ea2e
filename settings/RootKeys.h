// The registry's predefined root keys, as the store names them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nox::settings {

struct RootKey {
    const char* shortName;     // the name a caller passes as hive, e.g. "HKCU"
    const char* registryName;  // the name the registry itself uses, e.g. "HKEY_CURRENT_USER"
    std::uint32_t handle;      // the predefined handle value
};

// The root whose short name is hive in upper case, in the registry's usual order.
std::optional<RootKey> RootByName(const std::string& hive);

// The root with this handle value.
std::optional<RootKey> RootByHandle(std::int32_t handle);

}  // namespace nox::settings

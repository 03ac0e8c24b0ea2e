/*
 * Looks up the predefined root keys in one fixed table, by short name or by handle.
 */
#include "settings/RootKeys.h"

#include <array>

#include "settings/CaseFold.h"

namespace nox::settings {
namespace {

constexpr std::array<RootKey, 6> kRoots{{
    {"HKCU", "HKEY_CURRENT_USER", 0x80000001u},
    {"HKLM", "HKEY_LOCAL_MACHINE", 0x80000002u},
    {"HKU", "HKEY_USERS", 0x80000003u},
    {"HKDD", "HKEY_DYN_DATA", 0x80000006u},
    {"HKCC", "HKEY_CURRENT_CONFIG", 0x80000005u},
    {"HKCR", "HKEY_CLASSES_ROOT", 0x80000000u},
}};

}  // namespace

std::optional<RootKey> RootByName(const std::string& hive)
{
    // Only hive is folded, so each shortName in the table must stay in upper case.
    const std::string upper = AsciiUpper(hive);
    for (const RootKey& root : kRoots) {
        if (upper == root.shortName)
            return root;
    }
    return std::nullopt;
}

std::optional<RootKey> RootByHandle(std::int32_t handle)
{
    for (const RootKey& root : kRoots) {
        // Compared as unsigned: the handle -2147483647 has the bits 0x80000001 and finds HKCU.
        if (static_cast<std::uint32_t>(handle) == root.handle)
            return root;
    }
    return std::nullopt;
}

}  // namespace nox::settings

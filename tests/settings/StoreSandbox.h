// What the conformance suite needs of the store's surroundings, on each
// platform: a clean store per test, a folder for INI files, and the bytes a
// value is stored with, read past the store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nox::settings::test {

struct StoredValue {
    std::uint32_t type = 0;
    std::vector<std::uint8_t> bytes;
};

class StoreSandbox {
public:
    // Empties the store of everything the suite writes.
    StoreSandbox();
    ~StoreSandbox();
    StoreSandbox(const StoreSandbox&) = delete;
    StoreSandbox& operator=(const StoreSandbox&) = delete;

    // A fresh folder for the test's own files.
    const std::filesystem::path& Folder() const { return folder; }

    // The value as the registry (or the hive file) holds it, under HKCU.
    std::optional<StoredValue> Stored(const std::string& keyPath, const std::string& name) const;

private:
    std::filesystem::path folder;
};

// True when the store stands on the Windows functions, whose texts pass
// through the ANSI code page.
bool StoreUsesAnsiCodePage();

}  // namespace nox::settings::test

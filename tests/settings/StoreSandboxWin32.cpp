/*
 * Clears the suite's registry keys before and after a test, and reads values back through the ANSI
 * registry calls, past the store. The destructor removes the test's folder as well as the keys.
 */
#include <windows.h>

#include "tests/settings/StoreSandbox.h"

namespace nox::settings::test {
namespace {

// Every key the suite writes lies below one of these.
constexpr const char* kSuiteKeys[] = {"Software\\NoxConformance", "Software\\Morel"};

// The result of each delete is ignored, so a tree that does not exist yet does not stop the test.
void DeleteSuiteKeys()
{
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        for (const char* key : kSuiteKeys)
            RegDeleteTreeA(root, key);
    }
}

}  // namespace

StoreSandbox::StoreSandbox()
{
    DeleteSuiteKeys();
    folder = std::filesystem::temp_directory_path()
             / ("nox-settings-" + std::to_string(GetTickCount64()));
    std::filesystem::create_directories(folder);
}

StoreSandbox::~StoreSandbox()
{
    DeleteSuiteKeys();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

std::optional<StoredValue> StoreSandbox::Stored(const std::string& keyPath,
                                                const std::string& name) const
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = 0;
    DWORD size = 0;
    StoredValue stored;
    // Without a buffer this call only reports the size in bytes; the next one fills a buffer of
    // that size.
    LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        stored.bytes.resize(size);
        result = RegQueryValueExA(key, name.c_str(), nullptr, &type, stored.bytes.data(), &size);
        // The second call has set size to the bytes it copied, so the vector is fitted to them.
        stored.bytes.resize(size);
        stored.type = type;
    }
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    return stored;
}

bool StoreUsesAnsiCodePage() { return true; }

}  // namespace nox::settings::test

/*
 * Backs a test with a hive file in a throwaway folder. The constructor points XDG_CONFIG_HOME
 * below that folder, and Stored parses the file afresh instead of asking the store under test.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "settings/HiveFormat.h"
#include "settings/HiveLocation.h"
#include "settings/RootKeys.h"
#include "tests/settings/StoreSandbox.h"

namespace nox::settings::test {

StoreSandbox::StoreSandbox()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "nox-settings-XXXXXX").string();
    // mkdtemp overwrites the six X's in place and creates the folder, so it needs a writable
    // buffer.
    folder = ::mkdtemp(pattern.data());
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
}

StoreSandbox::~StoreSandbox()
{
    std::error_code error;
    // A folder without owner write access could not be emptied, so access is given back first. The
    // error_code overloads keep file errors from throwing out of the destructor.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(folder, error);
}

std::optional<StoredValue> StoreSandbox::Stored(const std::string& keyPath,
                                                const std::string& name) const
{
    const RootKey root = *RootByName("HKCU");
    std::ifstream file(HiveFilePath(root), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const std::optional<HiveDocument> document = ParseHive(text, root.registryName);
    if (!document)
        return std::nullopt;
    const HiveValue* value = document->FindValue(keyPath, name);
    if (value == nullptr)
        return std::nullopt;
    return StoredValue{value->type, value->data};
}

bool StoreUsesAnsiCodePage() { return false; }

}  // namespace nox::settings::test

// The registry functions over the file-backed hive.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "files/WholeFile.h"
#include "settings/DurableFile.h"
#include "settings/HiveFormat.h"
#include "settings/HiveLocation.h"
#include "settings/KeyPath.h"
#include "settings/RootKeys.h"
#include "settings/StoreNotice.h"
#include "settings/SystemApi.h"
#include "settings/SystemErrors.h"
#include "text/Utf8.h"

namespace nox::settings::sys {

struct Key {
    RootKey root;
    std::string path;       // normalised
    HiveDocument snapshot;  // what the hive held when the key was opened for reading
};

namespace {

constexpr std::size_t kMaxValueNameCharacters = 16383;
constexpr mode_t kHiveFileMode = 0600;

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += text::DecodeUtf8(text, at).length)
        ++count;
    return count;
}

// The hive in a file's content; nothing for a file that is no hive at all.
// Lines it could not read stay in the file, and the user is told so.
std::optional<HiveDocument> ParseHiveFile(const files::FileBytes& content, const RootKey& root,
                                          const std::filesystem::path& file)
{
    if (content.status != files::ReadStatus::kRead)
        return std::nullopt;
    std::optional<HiveDocument> parsed = ParseHive(content.bytes, root.registryName);
    if (parsed && parsed->UnreadLineCount() > 0) {
        PostStoreNotice("Some stored settings could not be read; their lines were kept in "
                        + file.string() + ".");
    }
    return parsed;
}

// The hive as it is on disk; a missing file, or one that is no hive, is an
// empty hive. Reading never waits for the writers' lock.
std::int32_t LoadHive(const RootKey& root, HiveDocument& document)
{
    document = HiveDocument{};
    const std::filesystem::path file = HiveFilePath(root);
    if (file.empty())
        return kSuccess;
    const files::FileBytes content = files::ReadWholeFile(file, kMaxHiveFileBytes);
    if (content.error != 0) {
        return WindowsErrorOf(content.error, kReadFault);
    }
    if (std::optional<HiveDocument> parsed = ParseHiveFile(content, root, file)) {
        document = std::move(*parsed);
    }
    return kSuccess;
}

std::int32_t NewKey(std::int32_t rootHandle, const std::string& path, Key*& key)
{
    key = nullptr;
    const std::optional<RootKey> root = RootByHandle(rootHandle);
    if (!root)
        return kInvalidParameter;
    std::string normal;
    if (const std::int32_t refused = NormaliseKeyPath(path, normal); refused != kSuccess)
        return refused;
    key = new Key{*root, std::move(normal), {}};
    return kSuccess;
}

// Under the writers' lock: re-read the hive, change the one value, put the
// new file in place. Lines that could not be read are written back where they
// stood; a file that is no hive at all is kept aside first, never lost, and
// the user is told where.
int UpdateHive(const Key& key, HiveValue value)
{
    const std::filesystem::path file = HiveFilePath(key.root);
    if (file.empty())
        return ENOENT;
    if (const int error = MakeFolders(file.parent_path()); error != 0)
        return error;
    FileLock lock;
    if (const int error = lock.Lock(HiveLockPath(key.root), true); error != 0)
        return error;

    const files::FileBytes content = files::ReadWholeFile(file, kMaxHiveFileBytes);
    if (content.error != 0)
        return content.error;
    HiveDocument document;
    if (content.status != files::ReadStatus::kMissing) {
        if (::access(file.c_str(), W_OK) != 0)
            return errno;  // a hive made read-only stays as it is
        if (std::optional<HiveDocument> parsed = ParseHiveFile(content, key.root, file)) {
            document = std::move(*parsed);
        } else {
            std::filesystem::path keptAs;
            if (const int error = SetAside(file, keptAs); error != 0)
                return error;
            PostStoreNotice("Stored settings could not be read; the file was kept as "
                            + keptAs.string() + ".");
        }
    }
    document.SetValue(key.path, std::move(value));
    const std::string text = SerialiseHive(document, key.root.registryName);
    if (text.size() > kMaxHiveFileBytes)
        return EFBIG;
    // Every writer of the hive's folder holds the lock: a twin there is left over.
    const files::WriteResult written =
        files::ReplaceWholeFile(file, text, kHiveFileMode, std::chrono::seconds{0});
    if (written.status == files::WriteStatus::kLinkSplit) {
        PostStoreNotice("The settings file had other hard links, which keep the old settings: "
                        + file.string() + ".");
    }
    return written.error;
}

}  // namespace

std::int32_t OpenKey(std::int32_t root, const std::string& path, Key*& key)
{
    const std::int32_t made = NewKey(root, path, key);
    if (made != kSuccess)
        return made;
    std::int32_t result = LoadHive(key->root, key->snapshot);
    if (result == kSuccess && !key->snapshot.HasKey(key->path) && !key->path.empty()) {
        result = kFileNotFound;
    }
    if (result != kSuccess) {
        delete key;
        key = nullptr;
    }
    return result;
}

std::int32_t CreateKey(std::int32_t root, const std::string& path, Key*& key)
{
    // The key's section is written with its first value.
    return NewKey(root, path, key);
}

std::int32_t QueryValue(Key& key, const std::string& name, Bytes& buffer, std::uint32_t& sizeBytes)
{
    const HiveValue* value = key.snapshot.FindValue(key.path, name);
    if (value == nullptr)
        return kFileNotFound;
    const auto needed = static_cast<std::uint32_t>(value->data.size());
    const std::uint32_t room = sizeBytes;
    sizeBytes = needed;
    if (needed > room)
        return kMoreData;
    std::copy(value->data.begin(), value->data.end(), buffer.begin());
    return kSuccess;
}

std::int32_t SetValue(Key& key, const std::string& name, std::uint32_t type, const Bytes& data)
{
    if (CharacterCount(name) > kMaxValueNameCharacters)
        return kInvalidParameter;
    const int error = UpdateHive(key, HiveValue{name, type, data});
    return error == 0 ? kSuccess : WindowsErrorOf(error, kWriteFault);
}

std::int32_t CloseKey(Key* key)
{
    delete key;
    return kSuccess;
}

}  // namespace nox::settings::sys

// The registry functions over the file-backed hive.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "files/WholeFile.h"
#include "settings/DurableFile.h"
#include "settings/HiveFormat.h"
#include "settings/HiveLocation.h"
#include "settings/KeyPath.h"
#include "settings/LockPatience.h"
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
    if (parsed && parsed->UnreadLineCount() > 0)
        PostStoreNotice({StoreNotice::Kind::kLinesKept, file.string()});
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

// The hive of one root, taken for changing: the writers' lock held, the file
// read again under it.
struct HiveChanges {
    explicit HiveChanges(const RootKey& root) : root(root) {}

    RootKey root;
    FileLock lock;
    HiveDocument document;
    bool changed = false;
    int refused = 0;  // why the hive could not be taken; every change gives it
};

// Shared by every thread: a lock refused to one is refused to all.
struct SharedPatience {
    std::mutex mutex;
    LockPatience patience;
};

SharedPatience& Patience()
{
    static SharedPatience shared;
    return shared;
}

int LockHive(const RootKey& root, FileLock& lock)
{
    SharedPatience& shared = Patience();
    std::chrono::milliseconds wait{};
    {
        const std::lock_guard guard(shared.mutex);
        wait = shared.patience.WaitAt(LockPatience::Clock::now(), FileLock::kWait);
    }
    const int error = lock.Lock(HiveLockPath(root), true, wait);
    if (error == 0 || error == EWOULDBLOCK) {
        const std::lock_guard guard(shared.mutex);
        shared.patience.Record(error == 0, LockPatience::Clock::now());
    }
    return error;
}

// Under the writers' lock: the hive as it is now. Lines that could not be
// read are kept where they stood; a file that is no hive at all is kept aside
// first, never lost, and the user is told where.
int TakeHive(HiveChanges& changes)
{
    const std::filesystem::path file = HiveFilePath(changes.root);
    if (file.empty())
        return ENOENT;
    if (const int error = MakeFolders(file.parent_path()); error != 0)
        return error;
    if (const int error = LockHive(changes.root, changes.lock); error != 0)
        return error;

    const files::FileBytes content = files::ReadWholeFile(file, kMaxHiveFileBytes);
    if (content.error != 0)
        return content.error;
    if (content.status == files::ReadStatus::kMissing)
        return 0;
    if (::access(file.c_str(), W_OK) != 0)
        return errno;  // a hive made read-only stays as it is
    if (std::optional<HiveDocument> parsed = ParseHiveFile(content, changes.root, file)) {
        changes.document = std::move(*parsed);
        return 0;
    }
    std::filesystem::path keptAs;
    if (const int error = SetAside(file, keptAs); error != 0)
        return error;
    PostStoreNotice({StoreNotice::Kind::kFileSetAside, keptAs.string()});
    return 0;
}

// The new file in place, when anything changed.
int PutHive(const HiveChanges& changes)
{
    if (!changes.changed)
        return 0;
    const std::string text = SerialiseHive(changes.document, changes.root.registryName);
    if (text.size() > kMaxHiveFileBytes)
        return EFBIG;
    // Every writer of the hive's folder holds the lock: a twin there is left over.
    const std::filesystem::path file = HiveFilePath(changes.root);
    const files::WriteResult written =
        files::ReplaceWholeFile(file, text, kHiveFileMode, std::chrono::seconds{0});
    if (written.status == files::WriteStatus::kLinkSplit)
        PostStoreNotice({StoreNotice::Kind::kLinksSplit, file.string()});
    return written.error;
}

std::int32_t WriteResult(int error)
{
    return error == 0 ? kSuccess : WindowsErrorOf(error, kWriteFault);
}

// Each thread makes its own changes.
thread_local std::unique_ptr<HiveChanges> openChanges;

// Makes edit (HiveDocument&) -> result code in the changes begun for the
// key's root, or alone under a lock of its own.
template <typename Edit> std::int32_t ChangeHive(const Key& key, Edit edit)
{
    if (openChanges && openChanges->root.handle == key.root.handle) {
        if (openChanges->refused != 0)
            return WriteResult(openChanges->refused);
        const std::int32_t result = edit(openChanges->document);
        openChanges->changed |= result == kSuccess;
        return result;
    }
    HiveChanges alone(key.root);
    if (const int error = TakeHive(alone); error != 0)
        return WriteResult(error);
    const std::int32_t result = edit(alone.document);
    if (result != kSuccess)
        return result;
    alone.changed = true;
    return WriteResult(PutHive(alone));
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
    return ChangeHive(key, [&](HiveDocument& document) {
        document.SetValue(key.path, HiveValue{name, type, data, {}});
        return kSuccess;
    });
}

std::int32_t CloseKey(Key* key)
{
    delete key;
    return kSuccess;
}

std::int32_t OpenKeyToChange(std::int32_t root, const std::string& path, Key*& key)
{
    if (const std::int32_t made = NewKey(root, path, key); made != kSuccess)
        return made;
    if (openChanges && openChanges->root.handle == key->root.handle && openChanges->refused == 0) {
        key->snapshot = openChanges->document;
    } else if (const std::int32_t loaded = LoadHive(key->root, key->snapshot); loaded != kSuccess) {
        CloseKey(std::exchange(key, nullptr));
        return loaded;
    }
    if (!key->path.empty() && !key->snapshot.HasKey(key->path)) {
        CloseKey(std::exchange(key, nullptr));
        return kFileNotFound;
    }
    return kSuccess;
}

std::int32_t DeleteValue(Key& key, const std::string& name)
{
    return ChangeHive(key, [&](HiveDocument& document) {
        return document.RemoveValue(key.path, name) ? kSuccess : kFileNotFound;
    });
}

std::int32_t BeginChanges(std::int32_t root)
{
    const std::optional<RootKey> known = RootByHandle(root);
    if (!known)
        return kInvalidParameter;
    openChanges = std::make_unique<HiveChanges>(*known);
    openChanges->refused = TakeHive(*openChanges);
    return WriteResult(openChanges->refused);
}

std::int32_t EndChanges()
{
    const std::unique_ptr<HiveChanges> changes = std::move(openChanges);
    if (!changes)
        return kSuccess;
    return WriteResult(changes->refused != 0 ? changes->refused : PutHive(*changes));
}

}  // namespace nox::settings::sys

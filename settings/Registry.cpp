/*
 * Reads, writes and deletes named values, and first decides from the hive string whether the
 * registry functions or the INI functions do the work. The public functions resolve the hive, turn
 * names into system text and hand over to the helpers above them. Values cross as a Value, which
 * is converted to bytes or text on the way out and to the alternative the caller's out holds on
 * the way in. No state is kept here between calls, so the hive is resolved afresh each time. A
 * registry key is opened, used and closed within one helper call.
 */
#include "settings/Registry.h"

#include <optional>

#include "settings/RootKeys.h"
#include "settings/SystemApi.h"
#include "settings/ValueConversion.h"
#include "settings/ValueKind.h"

namespace nox::settings {
namespace {

// Both share one int32 with the predefined root handles. Those have the top bit set, so as signed
// numbers they are negative and cannot collide with 0 or 1.
constexpr std::int32_t kNoHive = 0;
constexpr std::int32_t kIniFileHive = 1;

// Names reach the system as C strings: they end at the first zero byte.
std::string CString(const std::string& text) { return std::string(text.c_str()); }

// The cut comes before the conversion, so nothing after a zero byte reaches the system: "a", zero,
// "b" becomes "a".
std::string SystemName(const std::string& text) { return sys::ToSystemText(CString(text)); }

std::int32_t ReadIni(const std::string& path, const std::string& section, const std::string& name,
                     ValueKind kind, const Value& deflt, Value& out)
{
    // Boolean, Dword and Unknown all take this path: an INI file holds no types, so the number is
    // read and StoreAs fits it to what out holds.
    if (kind != ValueKind::Text) {
        StoreAs(out, sys::ProfileInt(section, name, path));
        return sys::kSuccess;
    }
    // The system hands back the default itself when the entry is missing, so it must exist as text
    // before the call.
    const std::optional<std::string> defaultText = ToText(deflt);
    if (!defaultText)
        return kNotCalled;
    const std::string text = sys::ProfileString(section, name, SystemName(*defaultText), path);
    StoreAs(out, sys::FromSystemText(text));
    return sys::kSuccess;
}

// Asks twice, since the length is not known beforehand. For a stored "abc" with its zero byte, the
// first call gives kMoreData and sets sizeBytes to 4, and the second fills a 4-byte buffer. If the
// value grows between the calls, the second kMoreData goes back to the caller and out keeps its
// default.
std::int32_t QueryText(sys::Key& key, const std::string& name, Value& out)
{
    Bytes buffer(1);  // an empty buffer: size 0, but a place to point at
    std::uint32_t sizeBytes = 0;
    std::int32_t result = sys::QueryValue(key, name, buffer, sizeBytes);
    if (result == sys::kMoreData) {
        buffer.assign(sizeBytes, 0);
        result = sys::QueryValue(key, name, buffer, sizeBytes);
    }
    if (result != sys::kSuccess)
        return result;
    // A value of 0 bytes decodes to nothing: out keeps the default and the result is still
    // success.
    if (std::optional<std::string> text = DecodeText(buffer, sizeBytes)) {
        StoreAs(out, sys::FromSystemText(*text));
    }
    return sys::kSuccess;
}

// Queries a value of a fixed size into a buffer that starts as zero.
template <typename Decode>
std::int32_t QueryFixed(sys::Key& key, const std::string& name, std::uint32_t sizeBytes,
                        Decode decode, Value& out)
{
    // Data shorter than the kind leaves the remaining bytes zero, so decode gets a full buffer.
    // Longer data gives kMoreData, and out is not touched.
    Bytes buffer(sizeBytes, 0);
    const std::int32_t result = sys::QueryValue(key, name, buffer, sizeBytes);
    if (result == sys::kSuccess)
        StoreAs(out, decode(buffer));
    return result;
}

std::int32_t QueryByKind(sys::Key& key, const std::string& name, ValueKind kind, Value& out)
{
    switch (kind) {
    case ValueKind::Text:
        return QueryText(key, name, out);
    case ValueKind::Boolean:
        return QueryFixed(key, name, kBooleanSizeBytes, DecodeBoolean, out);
    case ValueKind::Dword:
        return QueryFixed(key, name, kDwordSizeBytes, DecodeDword, out);
    // Without a known kind nothing is queried; out keeps the default that ReadSetting put there.
    case ValueKind::Unknown:
        break;
    }
    return sys::kSuccess;
}

std::int32_t ReadRegistry(std::int32_t root, const std::string& path, const std::string& name,
                          ValueKind kind, Value& out)
{
    sys::Key* key = nullptr;
    const std::int32_t opened = sys::OpenKey(root, path, key);
    if (opened != sys::kSuccess)
        return opened;
    // The key is closed whether or not the query worked, and a query error outranks a close error.
    // If only closing fails, out already holds the value read although the result is nonzero.
    const std::int32_t queried = QueryByKind(*key, name, kind, out);
    const std::int32_t closed = sys::CloseKey(key);
    return queried != sys::kSuccess ? queried : closed;
}

// The bytes of value as kind stores them; nothing when it does not convert.
std::optional<Bytes> Encode(ValueKind kind, const Value& value)
{
    switch (kind) {
    case ValueKind::Text:
        // Unlike names, the text is not cut at a zero byte here; it is passed on whole.
        if (std::optional<std::string> text = ToText(value))
            return EncodeText(sys::ToSystemText(*text));
        break;
    case ValueKind::Boolean:
        if (std::optional<bool> flag = ToBool(value))
            return EncodeBoolean(*flag);
        break;
    case ValueKind::Dword:
        if (std::optional<std::int32_t> number = ToInt32(value))
            return EncodeDword(*number);
        break;
    case ValueKind::Unknown:
        break;
    }
    return std::nullopt;
}

// The key is created when it is missing, before the value is converted. When Encode gives nothing,
// no value is set and the result is that of closing the key.
std::int32_t WriteRegistry(std::int32_t root, const std::string& path, const std::string& name,
                           ValueKind kind, const Value& value)
{
    sys::Key* key = nullptr;
    const std::int32_t created = sys::CreateKey(root, path, key);
    if (created != sys::kSuccess)
        return created;
    std::int32_t written = sys::kSuccess;
    if (const std::optional<Bytes> data = Encode(kind, value)) {
        written = sys::SetValue(*key, name, RegistryTypeOf(kind), *data);
    }
    const std::int32_t closed = sys::CloseKey(key);
    return written != sys::kSuccess ? written : closed;
}

// Opens and does not create, so deleting from a missing key reports the open error and leaves no
// empty key behind.
std::int32_t DeleteRegistry(std::int32_t root, const std::string& path, const std::string& name)
{
    sys::Key* key = nullptr;
    const std::int32_t opened = sys::OpenKeyToChange(root, path, key);
    if (opened != sys::kSuccess)
        return opened;
    const std::int32_t deleted = sys::DeleteValue(*key, name);
    const std::int32_t closed = sys::CloseKey(key);
    return deleted != sys::kSuccess ? deleted : closed;
}

}  // namespace

std::int32_t ResolveHive(const std::string& hive)
{
    // Root names are tried first, so a file that bears the name of a root is not reached by that
    // bare name. The cast keeps the bits: 0x80000001 becomes -2147483647.
    if (const std::optional<RootKey> root = RootByName(hive)) {
        return static_cast<std::int32_t>(root->handle);
    }
    // A path never holds a zero byte; such a hive names no file.
    if (hive.find('\0') != std::string::npos)
        return kNoHive;
    return sys::IsPlainFile(sys::ToSystemText(hive)) ? kIniFileHive : kNoHive;
}

std::int32_t ReadSetting(const std::string& hive, const std::string& keyPath,
                         const std::string& valueName, const std::string& kind, const Value& deflt,
                         Value& out)
{
    // out decides the type: the default is converted to the alternative out already holds. This
    // must come first, because the later steps leave out alone when they read nothing.
    if (!StoreAs(out, deflt))
        return kNotCalled;

    const std::int32_t root = ResolveHive(hive);
    if (root == kNoHive)
        return kNotCalled;
    if (root == kIniFileHive) {
        // The path needs no cut at a zero byte, since ResolveHive gives kIniFileHive only for a
        // hive without one.
        return ReadIni(sys::ToSystemText(hive), SystemName(keyPath), SystemName(valueName),
                       KindOf(kind), deflt, out);
    }
    return ReadRegistry(root, SystemName(keyPath), SystemName(valueName), KindOf(kind), out);
}

std::int32_t WriteSetting(const std::string& hive, const std::string& keyPath,
                          const std::string& valueName, const std::string& kind, const Value& value)
{
    const std::int32_t root = ResolveHive(hive);
    if (root == kNoHive)
        return kNotCalled;
    // An INI file must already exist to be written, as ResolveHive otherwise gives kNoHive. Only
    // Text is accepted.
    if (root == kIniFileHive) {
        if (KindOf(kind) != ValueKind::Text)
            return kNotCalled;
        const std::optional<std::string> text = ToText(value);
        if (!text)
            return kNotCalled;
        sys::WriteProfileText(SystemName(keyPath), SystemName(valueName), SystemName(*text),
                              sys::ToSystemText(hive));
        // Zero here says that the call was made.
        return sys::kSuccess;
    }
    return WriteRegistry(root, SystemName(keyPath), SystemName(valueName), KindOf(kind), value);
}

std::int32_t DeleteSetting(const std::string& hive, const std::string& keyPath,
                           const std::string& valueName)
{
    const std::int32_t root = ResolveHive(hive);
    if (root == kNoHive || root == kIniFileHive)
        return kNotCalled;
    return DeleteRegistry(root, SystemName(keyPath), SystemName(valueName));
}

std::int32_t WriteSettings(const std::string& hive, const std::vector<SettingChange>& changes)
{
    const std::int32_t root = ResolveHive(hive);
    if (root == kNoHive)
        return kNotCalled;
    const bool registry = root != kIniFileHive;
    // A failure to begin is kept as the result, but the loop and EndChanges still run, so begin
    // and end stay paired.
    std::int32_t result = registry ? sys::BeginChanges(root) : sys::kSuccess;
    for (const SettingChange& change : changes) {
        std::int32_t made = sys::kSuccess;
        if (change.value) {
            made = WriteSetting(hive, change.keyPath, change.valueName, change.kind, *change.value);
        } else if (const std::int32_t removed =
                       DeleteSetting(hive, change.keyPath, change.valueName);
                   removed != sys::kFileNotFound) {
            made = removed;
        }
        // Only the first failure is kept, and later changes are still tried: results 0, 5, 2
        // return 5.
        if (result == sys::kSuccess)
            result = made;
    }
    if (registry) {
        const std::int32_t ended = sys::EndChanges();
        if (result == sys::kSuccess)
            result = ended;
    }
    return result;
}

}  // namespace nox::settings

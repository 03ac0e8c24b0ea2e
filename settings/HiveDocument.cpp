/*
 * Keys, and the values in each key, sit in vectors in the order they were first stored, and maps
 * from case-folded text to a vector position find them. SetValue and KeepUnreadLine both reach
 * their key through AddKey, so writing to a path that is missing creates it. No method removes or
 * reorders entries, which is what keeps the stored positions right.
 */
#include "settings/HiveDocument.h"

#include "settings/CaseFold.h"

namespace nox::settings {
namespace {

constexpr char kSeparator = '\\';

bool IsAtOrBelow(const std::string& foldedKeyPath, const std::string& foldedPath)
{
    if (foldedPath.empty())
        return true;
    if (foldedKeyPath.compare(0, foldedPath.size(), foldedPath) != 0)
        return false;
    // The prefix has to end where a path part ends: A\B covers A\B and A\B\C, but not A\BC.
    return foldedKeyPath.size() == foldedPath.size()
           || foldedKeyPath[foldedPath.size()] == kSeparator;
}

}  // namespace

bool HiveDocument::HasKey(const std::string& path) const
{
    const std::string folded = FoldCase(path);
    for (const auto& [foldedKeyPath, place] : keyIndex) {
        if (IsAtOrBelow(foldedKeyPath, folded))
            return true;
    }
    return false;
}

const HiveValue* HiveDocument::FindValue(const std::string& path, const std::string& name) const
{
    const auto key = keyIndex.find(FoldCase(path));
    if (key == keyIndex.end())
        return nullptr;
    // The result points into the document's vectors, so adding a key or value later may leave it
    // dangling.
    const HiveKey& found = keys[key->second];
    const auto value = found.valueIndex.find(FoldCase(name));
    return value == found.valueIndex.end() ? nullptr : &found.values[value->second];
}

HiveKey& HiveDocument::AddKey(const std::string& path)
{
    // The size before the push is the position the new key gets; for a known path try_emplace
    // leaves the old position alone.
    const auto [place, added] = keyIndex.try_emplace(FoldCase(path), keys.size());
    if (added)
        keys.push_back(HiveKey{path, {}, {}, {}});
    return keys[place->second];
}

void HiveDocument::SetValue(const std::string& path, HiveValue value)
{
    HiveKey& key = AddKey(path);
    const auto [place, added] = key.valueIndex.try_emplace(FoldCase(value.name), key.values.size());
    if (added) {
        key.values.push_back(std::move(value));
        return;
    }
    // Only type and data are replaced, so the value keeps its place and its first spelling.
    HiveValue& existing = key.values[place->second];
    existing.type = value.type;
    existing.data = std::move(value.data);
}

void HiveDocument::KeepUnreadLine(const std::optional<std::string>& path, std::string text)
{
    if (!path) {
        unread.push_back(UnreadLine{keys.size(), std::move(text)});
        return;
    }
    HiveKey& key = AddKey(*path);
    key.unread.push_back(UnreadLine{key.values.size(), std::move(text)});
}

std::size_t HiveDocument::UnreadLineCount() const
{
    std::size_t count = unread.size();
    for (const HiveKey& key : keys)
        count += key.unread.size();
    return count;
}

}  // namespace nox::settings

/*
 * Keeps keys, and the values in each, in vectors in the order they were added, with hash maps from
 * folded names to vector positions beside them. Lookups fold the name, then go through the map to
 * the vector. Adding stores the vector's size as the new position before appending, and removing a
 * value renumbers what came after it. Unread lines hold such positions too, so vectors, maps and
 * lines must change together.
 */
#include "settings/HiveDocument.h"

#include <algorithm>

#include "settings/CaseFold.h"

namespace nox::settings {
namespace {

constexpr char kSeparator = '\\';

// Both paths must already be folded. The separator check keeps "soft\nox2" from counting as below
// "soft\nox".
bool IsAtOrBelow(const std::string& foldedKeyPath, const std::string& foldedPath)
{
    if (foldedPath.empty())
        return true;
    if (foldedKeyPath.compare(0, foldedPath.size(), foldedPath) != 0)
        return false;
    return foldedKeyPath.size() == foldedPath.size()
           || foldedKeyPath[foldedPath.size()] == kSeparator;
}

}  // namespace

bool HiveDocument::HasKey(const std::string& path) const
{
    const std::string folded = FoldCase(path);
    // A parent may have no entry of its own, so the whole index is scanned: with just "a\b"
    // stored, "a" counts as present.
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
    const HiveKey& found = keys[key->second];
    const auto value = found.valueIndex.find(FoldCase(name));
    return value == found.valueIndex.end() ? nullptr : &found.values[value->second];
}

// The reference points into the vector, so adding another key can invalidate it.
HiveKey& HiveDocument::AddKey(const std::string& path)
{
    const auto [place, added] = keyIndex.try_emplace(FoldCase(path), keys.size());
    if (added)
        keys.push_back(HiveKey{path, {}, {}, {}, {}});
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
    HiveValue& existing = key.values[place->second];
    existing.type = value.type;
    existing.data = std::move(value.data);
}

bool HiveDocument::RemoveValue(const std::string& path, const std::string& name)
{
    const auto found = keyIndex.find(FoldCase(path));
    if (found == keyIndex.end())
        return false;
    HiveKey& key = keys[found->second];
    const auto value = key.valueIndex.find(FoldCase(name));
    if (value == key.valueIndex.end())
        return false;
    // Copied out because erasing the map entry invalidates the iterator.
    const std::size_t removed = value->second;
    key.values.erase(key.values.begin() + static_cast<std::ptrdiff_t>(removed));
    key.valueIndex.erase(value);
    for (auto& [folded, place] : key.valueIndex) {
        if (place > removed)
            --place;
    }
    // The lines below the value stay below the one before it.
    for (UnreadLine& line : key.unread) {
        // A line whose place equals the removed one stood just above that value and keeps its
        // number. With value 1 removed, place 1 stays and place 2 becomes 1.
        if (line.place > removed)
            --line.place;
    }
    return true;
}

void HiveDocument::KeepUnreadLine(const std::optional<std::string>& path, std::string text,
                                  bool comment)
{
    // Using the current count keeps places in ascending order, which AppendUnreadLines relies on
    // when writing.
    if (!path) {
        unread.push_back(UnreadLine{keys.size(), std::move(text), comment});
        return;
    }
    HiveKey& key = AddKey(*path);
    key.unread.push_back(UnreadLine{key.values.size(), std::move(text), comment});
}

void HiveDocument::KeepCommentBeforeHeader(std::string text)
{
    beforeHeader.push_back(std::move(text));
}

std::size_t HiveDocument::UnreadLineCount() const
{
    const auto unreadIn = [](const std::vector<UnreadLine>& lines) {
        return static_cast<std::size_t>(std::ranges::count(lines, false, &UnreadLine::comment));
    };
    std::size_t count = unreadIn(unread);
    for (const HiveKey& key : keys)
        count += unreadIn(key.unread);
    return count;
}

}  // namespace nox::settings

// The keys and values of one root of the file-backed hive, in memory. Key
// paths and value names are matched without regard to letter case and keep
// the letter case they were first stored with. Comments and lines of the file
// that could not be read are kept too, each where it stood, so that rewriting
// the file loses nothing a person wrote into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "settings/ValueKind.h"

namespace nox::settings {

struct HiveValue {
    std::string name;  // "" is the key's default value
    std::uint32_t type = 0;
    Bytes data;
    std::string comment;  // after the value on its line, with the blanks before it; or ""

    bool operator==(const HiveValue&) const = default;
};

// A line as it was in the file, without its line break, and its place: the
// number of values (in a key) or of keys (in the document) before it. A
// comment is read as one; any other such line could not be read.
struct UnreadLine {
    std::size_t place = 0;
    std::string text;
    bool comment = false;

    bool operator==(const UnreadLine&) const = default;
};

struct HiveKey {
    std::string path;     // below the root, parts joined by single backslashes; "" is the root
    std::string comment;  // after the section's name on its line, as HiveValue's
    std::vector<HiveValue> values;
    std::vector<UnreadLine> unread;  // lines under the key's section that are no value
    std::unordered_map<std::string, std::size_t> valueIndex;  // folded name -> place in values

    bool operator==(const HiveKey&) const = default;
};

class HiveDocument {
public:
    const std::vector<HiveKey>& Keys() const { return keys; }
    // Lines outside every key: before the first section, and sections that
    // could not be read with the lines under them.
    const std::vector<UnreadLine>& UnreadOutsideKeys() const { return unread; }
    // Comments above the file's header line.
    const std::vector<std::string>& CommentsBeforeHeader() const { return beforeHeader; }
    // The lines that could not be read, comments left out.
    std::size_t UnreadLineCount() const;

    // True when the key, or a key below it, is in the document.
    bool HasKey(const std::string& path) const;
    const HiveValue* FindValue(const std::string& path, const std::string& name) const;

    // The key, added at the end when it is missing.
    HiveKey& AddKey(const std::string& path);
    // A value already there keeps its name's letter case and its comment.
    void SetValue(const std::string& path, HiveValue value);
    // False when there was no such value.
    bool RemoveValue(const std::string& path, const std::string& name);
    // Keeps a line after everything so far, under the key at path or, without
    // one, outside every key.
    void KeepUnreadLine(const std::optional<std::string>& path, std::string text,
                        bool comment = false);
    void KeepCommentBeforeHeader(std::string text);

    bool operator==(const HiveDocument&) const = default;

private:
    std::vector<HiveKey> keys;
    std::vector<UnreadLine> unread;
    std::vector<std::string> beforeHeader;
    std::unordered_map<std::string, std::size_t> keyIndex;  // folded path -> place in keys
};

}  // namespace nox::settings

// The keys and values of one root of the file-backed hive, in memory. Key
// paths and value names are matched without regard to letter case and keep
// the letter case they were first stored with.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "settings/ValueKind.h"

namespace settings {

struct HiveValue {
  std::string name;  // "" is the key's default value
  std::uint32_t type = 0;
  Bytes data;
};

struct HiveKey {
  std::string path;  // below the root, parts joined by single backslashes; "" is the root
  std::vector<HiveValue> values;
  std::unordered_map<std::string, std::size_t> valueIndex;  // folded name -> place in values
};

class HiveDocument {
 public:
  const std::vector<HiveKey>& Keys() const { return keys_; }

  // True when the key, or a key below it, is in the document.
  bool HasKey(const std::string& path) const;
  const HiveValue* FindValue(const std::string& path, const std::string& name) const;

  // The key, added at the end when it is missing.
  HiveKey& AddKey(const std::string& path);
  void SetValue(const std::string& path, HiveValue value);

 private:
  std::vector<HiveKey> keys_;
  std::unordered_map<std::string, std::size_t> keyIndex_;  // folded path -> place in keys_
};

}  // namespace settings

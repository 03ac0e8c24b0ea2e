// The registry and INI-file functions the store calls, one for one with the
// Windows ANSI functions and their result codes. The Windows back end calls
// the real ones; elsewhere the file-backed hive and the store's own INI
// reading and writing stand behind them. Every text passed in or out is in the
// system's encoding (the ANSI code page on Windows, UTF-8 elsewhere).
#pragma once

#include <cstdint>
#include <string>

#include "settings/ValueKind.h"

namespace nox::settings::sys {

inline constexpr std::int32_t kSuccess = 0;
inline constexpr std::int32_t kFileNotFound = 2;
inline constexpr std::int32_t kMoreData = 234;

// Program text (UTF-8) to the system's encoding and back.
std::string ToSystemText(const std::string& utf8);
std::string FromSystemText(const std::string& systemText);

// True for a plain file (not a folder) at path.
bool IsPlainFile(const std::string& path);

struct Key;  // an open registry key; each back end defines it

// RegOpenKeyExA (root, path, 0, KEY_QUERY_VALUE).
std::int32_t OpenKey(std::int32_t root, const std::string& path, Key*& key);
// RegCreateKeyExA (root, path, 0, "", REG_OPTION_NON_VOLATILE,
// KEY_CREATE_SUB_KEY | KEY_SET_VALUE, zeroed security attributes).
std::int32_t CreateKey(std::int32_t root, const std::string& path, Key*& key);
// RegQueryValueExA: sizeBytes is the buffer's size on entry (buffer holds at
// least that many bytes) and the data's size on return.
std::int32_t QueryValue(Key& key, const std::string& name, Bytes& buffer, std::uint32_t& sizeBytes);
// RegSetValueExA (key, name, 0, type, data, its size).
std::int32_t SetValue(Key& key, const std::string& name, std::uint32_t type, const Bytes& data);
// RegCloseKey; key is gone afterwards.
std::int32_t CloseKey(Key* key);
// RegOpenKeyExA (root, path, 0, KEY_SET_VALUE).
std::int32_t OpenKeyToChange(std::int32_t root, const std::string& path, Key*& key);
// RegDeleteValueA (key, name).
std::int32_t DeleteValue(Key& key, const std::string& name);

// The changes made between BeginChanges and EndChanges under one root reach
// the store together. The Windows registry makes each as it comes and has
// nothing to begin or end; the file-backed hive takes its writers' lock once
// at the beginning and puts all the changes in place at the end, or none of
// them: when the lock cannot be had, every change gives that failure at once,
// without waiting again. EndChanges gives the failure of putting them in place.
std::int32_t BeginChanges(std::int32_t root);
std::int32_t EndChanges();

// GetPrivateProfileStringA with a buffer of 255 characters: at most 254 come back.
std::string ProfileString(const std::string& section, const std::string& key,
                          const std::string& deflt, const std::string& path);
// GetPrivateProfileIntA (section, key, 0, path).
std::int32_t ProfileInt(const std::string& section, const std::string& key,
                        const std::string& path);
// WritePrivateProfileStringA; its result is not used.
void WriteProfileText(const std::string& section, const std::string& key, const std::string& text,
                      const std::string& path);

}  // namespace nox::settings::sys

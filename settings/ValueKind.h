// The three kinds of stored value and their bytes, the same in the registry
// and in the file-backed hive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/Registry.h"

namespace nox::settings {

using Bytes = std::vector<std::uint8_t>;

enum class ValueKind { Text, Boolean, Dword, Unknown };

// The kind a letter names, letter case ignored.
ValueKind KindOf(const std::string& letter);

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

inline constexpr std::uint32_t kBooleanSizeBytes = 2;
inline constexpr std::uint32_t kDwordSizeBytes = 4;

// The registry type a kind is stored with.
std::uint32_t RegistryTypeOf(ValueKind kind);

// Text in the system's encoding followed by its terminating zero byte.
Bytes EncodeText(const std::string& systemText);
// 0xFFFF for true, 0x0000 for false, little-endian.
Bytes EncodeBoolean(bool flag);
Bytes EncodeDword(std::int32_t number);

// The stored bytes, without their terminating zero byte; nothing for 0 bytes.
std::optional<std::string> DecodeText(const Bytes& data, std::uint32_t sizeBytes);
// The bytes read into a buffer of the kind's size that started as zero.
bool DecodeBoolean(const Bytes& buffer);
std::int32_t DecodeDword(const Bytes& buffer);

}  // namespace nox::settings

// The hive file: the registry editor's export syntax in UTF-8, so a person can
// read it and a Windows user could import it.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Morel\Workbenches\Utilities\SmallProject\Nox]
//   "LastOrX"=dword:00124f80
//   "Name"="text with \\ and \" escaped"
//   "Flag"=hex:ff,ff
//   "Other"=hex(7):61,00,00
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "settings/HiveDocument.h"

namespace settings {

// Larger files are not hive files this program wrote; they read as damaged.
inline constexpr std::size_t kMaxHiveFileBytes = 4 * 1024 * 1024;

// The document in text, or nothing when text is not a hive file of the root
// named rootName (e.g. "HKEY_CURRENT_USER"): wrong first line, a line that
// does not parse, a section of another root, a zero byte, text that is not
// UTF-8, or more than kMaxHiveFileBytes.
std::optional<HiveDocument> ParseHive(std::string_view text, std::string_view rootName);

std::string SerialiseHive(const HiveDocument& document, std::string_view rootName);

}  // namespace settings

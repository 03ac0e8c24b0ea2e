// The hive file: the registry editor's export syntax in UTF-8, so a person can
// read it and a Windows user could import it. What the registry editor itself
// writes reads too (see ParseHive).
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

namespace nox::settings {

// Larger files are not hive files this program wrote; they read as damaged.
inline constexpr std::size_t kMaxHiveFileBytes = 4 * 1024 * 1024;

// The document in the file's bytes for the root named rootName (e.g.
// "HKEY_CURRENT_USER"). The bytes may be UTF-8 or UTF-16LE (see HiveEncoding.h)
// with LF or CRLF line breaks; the first line that is neither blank nor a
// comment must be the header of version 5 or of REGEDIT4; ";" starts a
// comment, on a line of its own or after a value or a section; hex bytes go
// on over lines that end in a backslash; a dword has one to eight digits.
// A line that cannot be read (a value that does not parse, a deletion, an
// unknown kind, a zero byte, bytes that are not UTF-8, a section of another
// root, and every line under such a section) is kept in the document as
// unread, and the rest is read all the same. Nothing comes back only for a
// file that is no hive at all: no header, or more than kMaxHiveFileBytes. A
// file of blank lines and comments, or of nothing, is an empty hive.
std::optional<HiveDocument> ParseHive(std::string_view bytes, std::string_view rootName);

// The document in UTF-8 with LF line breaks; unread lines are written back
// where they stood, as they were read (in UTF-8 when the file was UTF-16).
std::string SerialiseHive(const HiveDocument& document, std::string_view rootName);

}  // namespace nox::settings

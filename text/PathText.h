// A file's path between the text the program is handed (an argument, a name
// kept in the settings) and the system's open(), and its name for people.
// On Linux a name is bytes, not always UTF-8 (a file manager hands `nox %f`
// whatever the disk holds); on Windows it is UTF-16, and the program holds
// its arguments in UTF-8. Neither way loses a byte of the name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nox::text {

// The path the text names: its bytes as they are on Linux, its UTF-8
// read as UTF-16 on Windows.
std::filesystem::path PathOf(std::string_view text);

// The path's UTF-8 text, to be kept and read back by PathOf; none for a name
// that is no text (bytes that are not UTF-8, a surrogate without its partner).
std::optional<std::string> Utf8Path(const std::filesystem::path& path);

// The file as the system names it, absolute and without "." or "..", so that
// one file is one entry of a list of files; the path itself when the current
// folder is gone.
std::filesystem::path WholePath(const std::filesystem::path& path);

// The path as a message or a title shows it: its characters, with a byte that
// is no part of a UTF-8 character shown as \xe9 and every control character
// escaped, as EscapedText does, and cut after kQuotedPathCharacters
// characters (no real name is that long). Never fails.
std::u16string ShownPath(const std::filesystem::path& path);

}  // namespace nox::text

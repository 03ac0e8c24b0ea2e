// Reads the tip file: one tip per line, 8-bit text in Windows-1252.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace nox::window {

// A line ends at CR LF, at a lone CR, or at a lone LF (a file saved on Unix);
// empty lines are tips too, and a last line without an ending counts. Binary
// bytes are read like any other byte. A file of any size costs no more than
// its first kMaxTipFileBytes: a line keeps its first kMaxTipCharacters
// characters, and reading stops after kMaxTipLines lines or that many bytes.
inline constexpr std::size_t kMaxTipCharacters = 1024;
inline constexpr std::size_t kMaxTipLines = 1000;
inline constexpr std::size_t kMaxTipFileBytes = std::size_t{1} << 20;

using TipLines = std::vector<std::u16string>;

// nullopt when the stream fails while reading.
std::optional<TipLines> ReadTipLines(std::istream& in);

// nullopt when the path names no file or the file cannot be opened or read.
std::optional<TipLines> ReadTipFile(const std::filesystem::path& path);

}  // namespace nox::window

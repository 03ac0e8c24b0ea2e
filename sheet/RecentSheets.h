// The sheet files offered again at the next start: the most recent first,
// each once, at most kRecentSheetCount of them. Paths are UTF-8 texts, as the
// settings store keeps them; the shells give them whole and in one form
// (absolute, as the system names the file), so that equal texts mean one file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nox::sheet {

inline constexpr std::size_t kRecentSheetCount = 5;

// The list after path was opened or saved: path first, its older place
// dropped, the oldest beyond the count dropped. An empty path changes nothing.
std::vector<std::string> WithRecentSheet(std::vector<std::string> recent, std::string_view path);

// The list without path: a file that could no longer be opened.
std::vector<std::string> WithoutRecentSheet(std::vector<std::string> recent, std::string_view path);

}  // namespace nox::sheet

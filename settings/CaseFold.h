// Registry key and value names, and INI section and key names, are told
// apart without regard to letter case, as Windows does.
#pragma once

#include <string>
#include <string_view>

namespace nox::settings {

// Upper case of the ASCII letters only: kind letters and root names.
std::string AsciiUpper(std::string_view text);

// The upper-case form of UTF-8 text for comparing names: the Latin letters
// (Vietnamese included), Greek and Cyrillic. Bytes that are not valid UTF-8
// are kept as they are.
std::string FoldCase(std::string_view utf8);

bool SameName(std::string_view a, std::string_view b);

}  // namespace nox::settings

// How many terminal columns a text takes, so that columns of Vietnamese names
// line up although their letters take two or three bytes in UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace nox::lookup {

// One column per character; combining marks take none. A TCVN3 text (one
// unit per byte) takes one column per unit, as in a TCVN3 terminal font.
std::size_t DisplayWidth(std::u16string_view text);

}  // namespace nox::lookup

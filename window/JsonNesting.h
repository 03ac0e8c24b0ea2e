// How deep JSON text nests its arrays and objects, told without parsing it:
// a parser builds a value for every level it enters, so that 4 MiB of "["
// costs it hundreds of megabytes before it finds the text is no sheet.
#pragma once

#include <cstddef>
#include <string_view>

namespace nox::window {

// Whether arrays and objects nest more than `depth` levels anywhere in the
// text; brackets within strings are not counted. Exact for JSON; for other
// text it counts the brackets outside what would be its strings.
bool NestsDeeperThan(std::string_view json, std::size_t depth);

}  // namespace nox::window

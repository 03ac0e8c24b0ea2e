// What nox-lookup --help prints.
#pragma once

#include <string_view>

namespace nox::lookup {

std::string_view HelpText();

}  // namespace nox::lookup

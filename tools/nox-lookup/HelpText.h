// What nox-lookup --help prints.
#pragma once

#include <string_view>

namespace lookup {

std::string_view HelpText();

}  // namespace lookup

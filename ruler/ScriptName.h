// The script a command line names. Unicode and TCVN3 are named alike by every
// program; the script without accents has each program's own word
// ("no-accents" for nox --pdf, "plain" for nox-lookup).
#pragma once

#include <optional>
#include <string_view>

#include "ruler/Script.h"

namespace nox::ruler {

// "unicode", "tcvn3" or noAccentsName, in small letters; no other word.
std::optional<ScriptIndex> ScriptNamed(std::string_view name, std::string_view noAccentsName);

}  // namespace nox::ruler

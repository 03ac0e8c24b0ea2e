// The script a command line names, the same words in every program: the
// script without accents is "plain" or "no-accents" (nox-lookup said the
// one, nox --pdf the other, and both stay understood).
#pragma once

#include <optional>
#include <string_view>

#include "ruler/Script.h"

namespace nox::ruler {

// "plain", "no-accents", "unicode" or "tcvn3", in small letters; no other word.
std::optional<ScriptIndex> ScriptNamed(std::string_view name);

// The words as the programs' messages list them.
inline constexpr std::string_view kScriptNames = "plain (or no-accents), unicode or tcvn3";

}  // namespace nox::ruler

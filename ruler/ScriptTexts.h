// A text in all three scripts at once, derived from its Unicode master by the
// codec, for texts that are read again and again (names, meanings, notes).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::ruler {

// Indexed by ScriptIndex: no accents, Unicode, TCVN3.
using ScriptTexts = std::array<std::u16string, kScriptCount>;

ScriptTexts InEveryScript(std::u16string_view unicode);

}  // namespace nox::ruler

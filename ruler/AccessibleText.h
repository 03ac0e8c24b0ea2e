// What a screen reader is given for a text shown in one of the three scripts:
// plain Unicode in every script, never the TCVN3 codes nor the codes a shell
// draws them through.
#pragma once

#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::ruler {

// A TCVN3 text read through the TCVN3 code table; a character beyond the
// table's 256 codes stays as it is. Texts of the other scripts are Unicode already.
std::u16string AccessibleText(std::u16string_view text, ruler::ScriptIndex script);

}  // namespace nox::ruler

// The bytes written for a text in a script: UTF-8 for the no-accent and
// Unicode scripts, the 8-bit codes themselves for TCVN3.
#pragma once

#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::lookup {

std::string OutputBytes(std::u16string_view text, ruler::ScriptIndex script);

// The UTF-16 form of an ASCII text (the program's own labels and the lengths,
// which hold ASCII characters only once they have been read).
std::u16string FromAscii(std::string_view text);

}  // namespace nox::lookup

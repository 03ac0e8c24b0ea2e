// Why the JSON parser refused a size sheet file's text. Its one refusal of
// well-formed JSON is a number that no double holds (1e400): in a file that
// has said it is a sheet, that is a value out of range, in the item that
// holds it. Anything else the parser refuses is damage.
#pragma once

#include <string_view>

#include "window/SheetJson.h"

namespace nox::window {

// Only for text the parser has refused: kValueOutOfRange with its item (0
// outside the items), or kDamaged. The text is read again without building
// anything, so it is worth its time only once refused.
SheetReading RefusedSheetJson(std::string_view bytes);

}  // namespace nox::window

// Numbers as the read-outs show them: the pattern "0.0", one decimal with
// halves away from zero, no group separators.
#pragma once

#include <string>

namespace nox::text {

// Rounds the decimal the user would read for value (its shortest exact
// text), not its binary neighbour: 68.5 / 10 shows as 6.9, although the
// double nearest 6.85 lies a little below it.
std::u16string OneDecimal(double value, char16_t decimalMark);

}  // namespace nox::text

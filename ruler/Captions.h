// The captions shown above the three ruler strips.
#pragma once

#include <string>

namespace nox::ruler {

// The three-form caption text ("no accents@unicode@tcvn3") of a ruler, with its
// length in centimetres written with one decimal and the given separator;
// empty for an unknown ruler.
std::u16string RulerCaptionText(double rulerLength, char16_t decimalSeparator);

}  // namespace nox::ruler

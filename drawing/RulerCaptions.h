// The captions above the three ruler strips, in each script.
#pragma once

#include <array>
#include <string>

namespace nox::drawing {

// Caption of each ruler (522, 429, 388), indexed by script; the TCVN3 form in
// its TCVN3 codes.
struct RulerCaptions {
    std::array<std::u16string, 3> r522, r429, r388;
};

// The captions with the ruler lengths written with the given decimal separator.
RulerCaptions MakeRulerCaptions(char16_t decimalSeparator);

}  // namespace nox::drawing

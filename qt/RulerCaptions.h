// The captions above the three ruler strips, in each script.
#pragma once

#include <QString>
#include <array>

namespace nox {

// Caption of each ruler (522, 429, 388), indexed by script.
struct RulerCaptions {
    std::array<QString, 3> r522, r429, r388;
};

// The captions with the ruler lengths written with the given decimal separator.
RulerCaptions MakeRulerCaptions(char16_t decimalSeparator);

}  // namespace nox

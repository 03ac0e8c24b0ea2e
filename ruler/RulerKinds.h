// The three Lo Ban rulers and the numbers of their cycles.
#pragma once

#include <array>
#include <cstdint>

namespace nox::ruler {

struct RulerKind {
    double length;                // cycle length in millimetres: 522, 429 or 388
    int palaces;                  // palaces per cycle
    int subdivisions;             // sub-divisions per palace
    std::int32_t positionScale;   // the look-up works in 1/scale millimetres
    std::int32_t quotientFactor;  // 10^decimal places kept of the quotient
    constexpr double PalaceWidth() const { return length / palaces; }
};

inline constexpr std::array<RulerKind, 3> kRulerKinds{{
    {522.0, 8, 5, 1000, 10000},
    {429.0, 8, 4, 100000, 1000000},
    {388.0, 10, 4, 1000, 10000},
}};

// The kind whose length equals rulerLength exactly, or nullptr.
const RulerKind* FindRulerKind(double rulerLength);

}  // namespace nox::ruler

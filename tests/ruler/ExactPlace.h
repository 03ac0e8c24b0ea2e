// The palace and sub-division of a position worked out in exact integer
// arithmetic, as a reference independent of the look-up's doubles.
#pragma once

#include "ruler/PalaceLookup.h"

namespace nox::ruler::test {

struct ExactRuler {
    long long cycleMm;
    long long palaces;
    long long subdivisions;
    long long positionScale;
    long long quotientFactor;
};

inline constexpr ExactRuler kExact522{522, 8, 5, 1000, 10000};
inline constexpr ExactRuler kExact429{429, 8, 4, 100000, 1000000};
inline constexpr ExactRuler kExact388{388, 10, 4, 1000, 10000};

// For a finite position: the exact position rounded half to even to the
// scale's resolution, taken modulo the cycle, its quotient by the palace width
// rounded half to even to the factor's places; a whole cycle is palace 0.
PalacePlace ExactPlaceAt(const ExactRuler& ruler, double position);

}  // namespace nox::ruler::test

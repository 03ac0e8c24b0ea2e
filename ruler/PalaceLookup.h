// Which palace (and sub-division) of a ruler a position falls in.
#pragma once

#include <optional>
#include <string>

#include "ruler/Script.h"

namespace nox::ruler {

struct PalacePlace {
    int palace;       // 0 .. palaces-1 within the cycle
    int subdivision;  // 0 .. subdivisions-1 within the palace
};

// The palace and sub-division at position (mm) on the ruler of rulerLength,
// with the scaled arithmetic and rounding of the look-up; nothing for an
// unknown ruler or a position that is not finite.
std::optional<PalacePlace> PlaceAt(double rulerLength, double position);

// The record of the palace at position (mm), in the script current at the call;
// the empty text for an unknown ruler or a position that is not finite. The
// records are constants prepared once, so the caller gets a reference to one.
const std::u16string& PalaceRecordAt(const ScriptQuery& script, double rulerLength,
                                     double position);

}  // namespace nox::ruler

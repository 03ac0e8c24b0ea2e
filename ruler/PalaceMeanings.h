// What the names on the rulers mean, as one short plain Vietnamese phrase
// each, in the three scripts. A meaning belongs to a place in the palace
// tables (ruler, palace, sub-division), not to a spelling: the tables keep
// their names letter for letter, odd spellings included.
#pragma once

#include <string>

#include "ruler/Script.h"

namespace nox::ruler {

// The meaning of palace `palace` of the ruler; empty for an unknown ruler,
// palace or script.
const std::u16string& PalaceMeaning(double rulerLength, int palace, ScriptIndex script);

// The meaning of a sub-division where sources agree on one; empty where they
// do not (the palace's meaning is then all there is to show) and for an
// unknown place or script.
const std::u16string& SubdivisionMeaning(double rulerLength, int palace, int subdivision,
                                         ScriptIndex script);

// One line shown wherever the program gives advice: the readings are
// tradition, not engineering.
const std::u16string& TraditionNote(ScriptIndex script);

}  // namespace nox::ruler

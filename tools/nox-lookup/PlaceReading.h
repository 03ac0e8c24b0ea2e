// What a length reads on one ruler: palace, sub-division, verdict, record and,
// when asked, the good run a good length lies in or the nearest good sizes
// around a bad one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ruler/GoodRun.h"
#include "ruler/PalaceLookup.h"

namespace nox::lookup {

struct PlaceReading {
    double rulerLength;
    ruler::PalacePlace place;
    bool good;
    const std::u16string* record;               // as PalaceRecordAt gives it
    const std::vector<std::u16string>* fields;  // read with ruler/PalaceFields.h
    std::optional<ruler::GoodRun> run;          // the good run of a good length
    std::optional<int> goodBelowMm;             // nearest good whole mm below a bad length
    std::optional<int> goodAboveMm;             // and above it
};

// Nothing only for a length that is not finite.
std::optional<PlaceReading> ReadPlace(const ruler::ScriptQuery& script, double rulerLength,
                                      double mm, bool withNear);

}  // namespace nox::lookup

// A length on one ruler as a builder checks it: the run of good palaces it
// lies in, how far it is from the run's edges, whether it keeps a margin from
// them, the whole millimetres that do, and the nearest good sizes for one
// that does not. A margin stands for a mason's error: a size 2 mm inside a
// good palace is one slip from a bad one.
#pragma once

#include <optional>
#include <vector>

#include "ruler/PalaceLookup.h"

namespace nox::ruler {

// The margin is a setting: 5 mm by default (the mason's allowance that
// sources repeat), from 0 to 50 mm.
inline constexpr double kDefaultMarginMm = 5;
inline constexpr double kMinMarginMm = 0;
inline constexpr double kMaxMarginMm = 50;

// The margin clamped to its limits; the default for one that is not a number.
double MarginWithinLimits(double marginMm);

// Lengths farther than this from zero are not checked, so that every whole
// millimetre of a result fits an int.
inline constexpr double kLongestCheckedMm = 1e9;

// In the order of their gravity.
enum class SizeVerdict {
    kGood,  // in a good palace, at least the margin from the edges of its run
    kNear,  // in a good palace, but closer to an edge of its run than the margin
    kBad,   // in a bad palace
};

// The longest stretch of consecutive good palaces around a position, across
// the cycle's end too. Its edges are the exact palace edges (a whole number
// of palace widths), not where the look-up's rounding switches palace a few
// thousandths of a millimetre before them: the lower one is the first
// position of the run, the upper one the first after it.
struct GoodRun {
    int firstPalace;  // index in the cycle of the run's first palace
    int palaceCount;
    double lowerEdgeMm;
    double upperEdgeMm;
};

// Whole millimetres, both ends included.
struct WholeMmRange {
    int first;
    int last;
    bool operator==(const WholeMmRange&) const = default;
};

struct EdgeDistances {
    double toLowerMm;
    double toUpperMm;
};

// Positions to a tenth of a millimetre, both ends included.
struct TenthRange {
    double first;
    double last;
};

struct LengthCheck {
    // Exactly as PlaceAt gives it, for the names; the verdict, the run and
    // the rest go by the exact edges, which differ from it only within a few
    // thousandths of a millimetre below an edge.
    PalacePlace place;
    SizeVerdict verdict;
    std::optional<GoodRun> run;              // none for a bad length
    std::optional<EdgeDistances> distances;  // none for a bad length
    // The whole millimetres of the run at least the margin inside both edges
    // (and not under zero); none for a bad length or when none fits.
    std::optional<WholeMmRange> allowed;
    // For a near or a bad length only: the nearest whole millimetres strictly
    // below and above it that are at least the margin inside a run.
    std::optional<int> nearestBelow;
    std::optional<int> nearestAbove;
};

// The run that position (mm) lies in; none in a bad palace, on an unknown
// ruler or for a position that is not finite or farther than kLongestCheckedMm.
std::optional<GoodRun> GoodRunAt(double rulerLength, double positionMm);

// The whole millimetres of the run at least marginMm inside both edges, never
// under zero; none when none fits (always so for a run narrower than twice
// the margin).
std::optional<WholeMmRange> AllowedRange(const GoodRun& run, double marginMm);

// The run as it is shown: from the first to the last tenth of a millimetre
// inside it, so that both ends shown are in the run.
TenthRange ShownRun(const GoodRun& run);

// How far a position is from the run's edges, to a millionth of a
// millimetre, so that equal distances at both edges come out equal.
EdgeDistances DistancesIn(const GoodRun& run, double positionMm);

// The allowed whole millimetres (at least marginMm inside a run) from firstMm
// to lastMm on one ruler, one range per run in increasing order; the margin
// is clamped to its limits.
std::vector<WholeMmRange> AllowedRanges(double rulerLength, int firstMm, int lastMm,
                                        double marginMm);

// The nearest whole millimetre strictly below (direction < 0) or above
// (otherwise) positionMm that is at least marginMm inside a run; never under
// zero; none when there is none (on the 38.8 cm ruler no run is 100 mm wide).
std::optional<int> NearestAllowedMm(double rulerLength, double positionMm, int direction,
                                    double marginMm);

// The whole check of one length; none on an unknown ruler or for a length
// that is not finite or farther than kLongestCheckedMm. The margin is clamped
// to its limits.
std::optional<LengthCheck> CheckLength(double rulerLength, double lengthMm, double marginMm);

}  // namespace nox::ruler

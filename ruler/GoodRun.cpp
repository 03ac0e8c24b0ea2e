#include "ruler/GoodRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

// Palaces are counted from palace 0 of cycle 0, so that runs across the
// cycle's end and below zero are plain intervals.
using PalaceCount = long long;

PalaceCount FloorDivide(PalaceCount value, PalaceCount divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Lengths and distances are compared on a grid of a millionth of a millimetre,
// so that a size typed as a decimal (814.8, 4.8) meets an edge or a margin it
// equals although neither is exact in binary.
constexpr double kGridPerMm = 1e6;

double OnGrid(double mm) { return std::nearbyint(mm * kGridPerMm) / kGridPerMm; }

// What a check needs of a ruler: which palaces are good.
struct RulerRuns {
    const RulerKind* kind = nullptr;
    std::vector<bool> good;  // per palace
};

int PalaceInCycle(const RulerRuns& runs, PalaceCount palace)
{
    const PalaceCount palaces = runs.kind->palaces;
    return static_cast<int>(palace - FloorDivide(palace, palaces) * palaces);
}

bool IsGood(const RulerRuns& runs, PalaceCount palace)
{
    return runs.good[PalaceInCycle(runs, palace)];
}

RulerRuns Prepare(const RulerKind& kind)
{
    RulerRuns runs{&kind, {}};
    for (int palace = 0; palace < kind.palaces; ++palace)
        runs.good.push_back(IsGoodVerdict(Verdict(PalaceFields(kind.length, kUnicode, palace))));
    return runs;
}

const RulerRuns* FindRuns(double rulerLength)
{
    static const std::array<RulerRuns, kRulerKinds.size()> all = [] {
        std::array<RulerRuns, kRulerKinds.size()> prepared;
        for (std::size_t i = 0; i < kRulerKinds.size(); ++i) {
            prepared[i] = Prepare(kRulerKinds[i]);
        }
        return prepared;
    }();
    const RulerKind* kind = FindRulerKind(rulerLength);
    return kind != nullptr ? &all[kind - kRulerKinds.data()] : nullptr;
}

// The exact edge where a counted palace starts: its count times the palace
// width, as the double nearest to it (the product of whole numbers is exact).
double StartOf(const RulerRuns& runs, PalaceCount palace)
{
    return static_cast<double>(palace) * runs.kind->length / runs.kind->palaces;
}

// The counted palace a position lies in between the exact edges; a position
// on an edge lies in the palace that starts there.
PalaceCount CountedPalaceAt(const RulerRuns& runs, double positionMm)
{
    auto palace =
        static_cast<PalaceCount>(std::floor(positionMm * runs.kind->palaces / runs.kind->length));
    while (OnGrid(positionMm - StartOf(runs, palace + 1)) >= 0)
        ++palace;
    while (OnGrid(positionMm - StartOf(runs, palace)) < 0)
        --palace;
    return palace;
}

// The counted palace of the palace the look-up names at a position: the one
// between the exact edges, or the next one a few thousandths of a millimetre
// below its edge, where the look-up's rounding already names it. A verdict
// goes by the palace whose name is shown; its run's edges are exact.
PalaceCount NamedPalaceAt(const RulerRuns& runs, double positionMm)
{
    const PalaceCount between = CountedPalaceAt(runs, positionMm);
    const int named = PlaceAt(runs.kind->length, positionMm)->palace;
    return PalaceInCycle(runs, between) == named ? between : between + 1;
}

struct CountedRun {
    PalaceCount first;
    PalaceCount end;  // one past the last
};

// The good palaces around a good one; never more than a cycle.
CountedRun RunAround(const RulerRuns& runs, PalaceCount palace)
{
    const PalaceCount palaces = runs.kind->palaces;
    CountedRun run{palace, palace + 1};
    while (run.end - run.first < palaces && IsGood(runs, run.first - 1)) {
        --run.first;
    }
    while (run.end - run.first < palaces && IsGood(runs, run.end)) {
        ++run.end;
    }
    return run;
}

GoodRun Described(const RulerRuns& runs, const CountedRun& run)
{
    return {PalaceInCycle(runs, run.first), static_cast<int>(run.end - run.first),
            StartOf(runs, run.first), StartOf(runs, run.end)};
}

bool IsCheckable(double positionMm)
{
    return std::isfinite(positionMm) && std::fabs(positionMm) <= kLongestCheckedMm;
}

// The whole millimetres from `lowest` to `highest` that are inside the margin of the run.
std::optional<WholeMmRange> Within(const GoodRun& run, double marginMm, double lowest,
                                   double highest)
{
    const double first = std::max({lowest, std::ceil(OnGrid(run.lowerEdgeMm + marginMm)), 0.0});
    const double last = std::min(highest, std::floor(OnGrid(run.upperEdgeMm - marginMm)));
    if (first > last) {
        return std::nullopt;
    }
    return WholeMmRange{static_cast<int>(first), static_cast<int>(last)};
}

std::optional<int> NearestAllowed(const RulerRuns& runs, double positionMm, PalaceCount palace,
                                  int direction, double marginMm)
{
    const PalaceCount step = direction < 0 ? -1 : 1;
    // Strictly beyond the position, in the direction of the search.
    const double lowest = direction < 0 ? -kLongestCheckedMm : std::floor(positionMm) + 1;
    const double highest = direction < 0 ? std::ceil(positionMm) - 1 : kLongestCheckedMm;
    // The allowed millimetres repeat with every cycle (all three are whole
    // millimetres long), so the runs that reach within a cycle hold one if
    // there is any.
    const PalaceCount farthest = runs.kind->palaces;
    for (PalaceCount at = palace; std::llabs(at - palace) <= farthest;) {
        if (!IsGood(runs, at)) {
            at += step;
            continue;
        }
        const CountedRun counted = RunAround(runs, at);
        const GoodRun run = Described(runs, counted);
        if (const std::optional<WholeMmRange> found = Within(run, marginMm, lowest, highest)) {
            return direction < 0 ? found->last : found->first;
        }
        if (direction < 0 && run.lowerEdgeMm <= 0) {
            return std::nullopt;  // every run further down is under zero
        }
        at = direction < 0 ? counted.first - 1 : counted.end;
    }
    return std::nullopt;
}

}  // namespace

double MarginWithinLimits(double marginMm)
{
    if (std::isnan(marginMm)) {
        return kDefaultMarginMm;
    }
    return std::clamp(marginMm, kMinMarginMm, kMaxMarginMm);
}

std::optional<GoodRun> GoodRunAt(double rulerLength, double positionMm)
{
    const RulerRuns* runs = FindRuns(rulerLength);
    if (runs == nullptr || !IsCheckable(positionMm)) {
        return std::nullopt;
    }
    const PalaceCount palace = NamedPalaceAt(*runs, positionMm);
    if (!IsGood(*runs, palace)) {
        return std::nullopt;
    }
    return Described(*runs, RunAround(*runs, palace));
}

std::optional<WholeMmRange> AllowedRange(const GoodRun& run, double marginMm)
{
    return Within(run, MarginWithinLimits(marginMm), -kLongestCheckedMm, kLongestCheckedMm);
}

TenthRange ShownRun(const GoodRun& run)
{
    constexpr double kTenthsPerMm = 10;
    // The upper edge is the first position past the run, so the last tenth is below it.
    return {std::ceil(OnGrid(run.lowerEdgeMm * kTenthsPerMm)) / kTenthsPerMm,
            (std::ceil(OnGrid(run.upperEdgeMm * kTenthsPerMm)) - 1) / kTenthsPerMm};
}

EdgeDistances DistancesIn(const GoodRun& run, double positionMm)
{
    // Not under zero: the look-up names a palace a hair before its lower edge.
    return {std::max(0.0, OnGrid(positionMm - run.lowerEdgeMm)),
            std::max(0.0, OnGrid(run.upperEdgeMm - positionMm))};
}

std::vector<WholeMmRange> AllowedRanges(double rulerLength, int firstMm, int lastMm,
                                        double marginMm)
{
    const RulerRuns* runs = FindRuns(rulerLength);
    std::vector<WholeMmRange> ranges;
    if (runs == nullptr || firstMm > lastMm) {
        return ranges;
    }
    const double margin = MarginWithinLimits(marginMm);
    for (PalaceCount at = CountedPalaceAt(*runs, firstMm); StartOf(*runs, at) <= lastMm;) {
        if (!IsGood(*runs, at)) {
            ++at;
            continue;
        }
        const CountedRun counted = RunAround(*runs, at);
        if (const std::optional<WholeMmRange> found =
                Within(Described(*runs, counted), margin, firstMm, lastMm)) {
            ranges.push_back(*found);
        }
        at = counted.end;
    }
    return ranges;
}

std::optional<int> NearestAllowedMm(double rulerLength, double positionMm, int direction,
                                    double marginMm)
{
    const RulerRuns* runs = FindRuns(rulerLength);
    if (runs == nullptr || !IsCheckable(positionMm)) {
        return std::nullopt;
    }
    return NearestAllowed(*runs, positionMm, NamedPalaceAt(*runs, positionMm), direction,
                          MarginWithinLimits(marginMm));
}

std::optional<LengthCheck> CheckLength(double rulerLength, double lengthMm, double marginMm)
{
    const RulerRuns* runs = FindRuns(rulerLength);
    if (runs == nullptr || !IsCheckable(lengthMm)) {
        return std::nullopt;
    }
    const double margin = MarginWithinLimits(marginMm);
    LengthCheck check{*PlaceAt(rulerLength, lengthMm), SizeVerdict::kBad, {}, {}, {}, {}, {}};
    const PalaceCount palace = NamedPalaceAt(*runs, lengthMm);
    if (IsGood(*runs, palace)) {
        const GoodRun run = Described(*runs, RunAround(*runs, palace));
        const EdgeDistances distances = DistancesIn(run, lengthMm);
        const bool near = std::min(distances.toLowerMm, distances.toUpperMm) < margin;
        check.verdict = near ? SizeVerdict::kNear : SizeVerdict::kGood;
        check.run = run;
        check.distances = distances;
        check.allowed = AllowedRange(run, margin);
    }
    if (check.verdict != SizeVerdict::kGood) {
        check.nearestBelow = NearestAllowed(*runs, lengthMm, palace, -1, margin);
        check.nearestAbove = NearestAllowed(*runs, lengthMm, palace, +1, margin);
    }
    return check;
}

}  // namespace nox::ruler

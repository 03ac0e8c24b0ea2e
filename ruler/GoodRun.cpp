#include "ruler/GoodRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

// The look-up's own palace edges lie within a few thousandths of a millimetre
// of the nominal ones (its rounding), well inside this.
constexpr double kEdgeSearchMm = 0.5;

// Edges are kept ready for lengths up to this (the catalogue's sizes are
// within 15 m); farther ones are worked out at each check.
constexpr double kTabledMm = 20000;

// Palaces are counted from palace 0 of cycle 0, so that runs across the
// cycle's end and below zero are plain intervals.
using PalaceCount = long long;

PalaceCount FloorDivide(PalaceCount value, PalaceCount divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// What a check needs of a ruler, worked out once from PlaceAt itself, so that
// the edges are where the look-up changes and nowhere else.
struct RulerRuns {
    const RulerKind* kind = nullptr;
    std::vector<bool> good;            // per palace
    std::vector<double> palaceStarts;  // first position of each palace in cycle 0
    PalaceCount firstTabled = 0;       // the counted palace of tabledStarts[0]
    std::vector<double> tabledStarts;  // first positions of the counted palaces from there on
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

// The first double at which the look-up gives `palace`, given a position below
// the edge that it does not give it for and one at or above it that it does.
double FirstPositionOf(double rulerLength, int palace, double below, double atOrAbove)
{
    for (;;) {
        const double middle = below + (atOrAbove - below) / 2;
        if (middle <= below || middle >= atOrAbove) {
            return atOrAbove;
        }
        if (PlaceAt(rulerLength, middle)->palace == palace) {
            atOrAbove = middle;
        } else {
            below = middle;
        }
    }
}

// The first position of a counted palace. Cycle 0's edge moved by whole
// cycles lands within a few rounding steps of the look-up's own edge there;
// the steps are walked so that the edge is exactly where the look-up changes.
double WalkedStartOf(const RulerRuns& runs, PalaceCount palace)
{
    constexpr double kUp = std::numeric_limits<double>::infinity();
    const double rulerLength = runs.kind->length;
    const int inCycle = PalaceInCycle(runs, palace);
    const auto isIn = [&](double position) {
        return PlaceAt(rulerLength, position)->palace == inCycle;
    };
    const double cycle = static_cast<double>(FloorDivide(palace, runs.kind->palaces));
    double start = cycle * rulerLength + runs.palaceStarts[inCycle];
    while (!isIn(start)) {
        start = std::nextafter(start, kUp);
    }
    while (isIn(std::nextafter(start, -kUp))) {
        start = std::nextafter(start, -kUp);
    }
    return start;
}

RulerRuns Prepare(const RulerKind& kind)
{
    RulerRuns runs{&kind, {}, {}, -kind.palaces, {}};
    for (int palace = 0; palace < kind.palaces; ++palace) {
        runs.good.push_back(IsGoodVerdict(Verdict(PalaceFields(kind.length, kUnicode, palace))));
        // Palace 0 starts a hair below zero: a whole cycle rounds up to the next one.
        const double nominal = palace * kind.PalaceWidth();
        runs.palaceStarts.push_back(
            FirstPositionOf(kind.length, palace, nominal - kEdgeSearchMm, nominal + kEdgeSearchMm));
    }
    // From the cycle below zero to one past kTabledMm.
    const auto cycles = static_cast<PalaceCount>(std::ceil(kTabledMm / kind.length)) + 3;
    for (PalaceCount palace = runs.firstTabled; palace < runs.firstTabled + cycles * kind.palaces;
         ++palace) {
        runs.tabledStarts.push_back(WalkedStartOf(runs, palace));
    }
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

double StartOf(const RulerRuns& runs, PalaceCount palace)
{
    const PalaceCount index = palace - runs.firstTabled;
    if (index >= 0 && index < static_cast<PalaceCount>(runs.tabledStarts.size())) {
        return runs.tabledStarts[index];
    }
    return WalkedStartOf(runs, palace);
}

// The counted palace the look-up puts a position in: its palace in the cycle,
// in the cycle whose palace of that index lies nearest to the position.
PalaceCount CountedPalaceAt(const RulerRuns& runs, double positionMm, int palace)
{
    const RulerKind& kind = *runs.kind;
    const double middle = (palace + 0.5) * kind.PalaceWidth();
    const auto cycle =
        static_cast<PalaceCount>(std::nearbyint((positionMm - middle) / kind.length));
    return cycle * kind.palaces + palace;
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
    const double first = std::max({lowest, std::ceil(run.lowerEdgeMm + marginMm), 0.0});
    const double last = std::min(highest, std::floor(run.upperEdgeMm - marginMm));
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
    const int palace = PlaceAt(rulerLength, positionMm)->palace;
    if (!runs->good[palace]) {
        return std::nullopt;
    }
    return Described(*runs, RunAround(*runs, CountedPalaceAt(*runs, positionMm, palace)));
}

std::optional<WholeMmRange> AllowedRange(const GoodRun& run, double marginMm)
{
    return Within(run, MarginWithinLimits(marginMm), -kLongestCheckedMm, kLongestCheckedMm);
}

std::optional<int> NearestAllowedMm(double rulerLength, double positionMm, int direction,
                                    double marginMm)
{
    const RulerRuns* runs = FindRuns(rulerLength);
    if (runs == nullptr || !IsCheckable(positionMm)) {
        return std::nullopt;
    }
    const int palace = PlaceAt(rulerLength, positionMm)->palace;
    return NearestAllowed(*runs, positionMm, CountedPalaceAt(*runs, positionMm, palace), direction,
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
    const PalaceCount palace = CountedPalaceAt(*runs, lengthMm, check.place.palace);
    if (runs->good[check.place.palace]) {
        const GoodRun run = Described(*runs, RunAround(*runs, palace));
        const EdgeDistances distances{lengthMm - run.lowerEdgeMm, run.upperEdgeMm - lengthMm};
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

// PalaceRecordAt per call, on the positions one draw of the view asks for.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "ruler/FixedScript.h"
#include "ruler/PalaceLookup.h"
#include "ruler/RulerKinds.h"

namespace {

constexpr int kPalacesPerDraw = 16;
constexpr double kViewStartMm = 744.0;
constexpr double kOffsetIntoPalaceMm = 3.0;

void PalaceRecordAtPerCall(benchmark::State& state)
{
    const nox::ruler::RulerKind& kind = nox::ruler::kRulerKinds[state.range(0)];
    std::array<double, kPalacesPerDraw> positions{};
    for (int i = 0; i < kPalacesPerDraw; ++i) {
        // One position per palace width, 3 mm past each step: the first is 744 + 0 + 3 = 747 mm.
        positions[i] = kViewStartMm + i * kind.PalaceWidth() + kOffsetIntoPalaceMm;
    }
    const nox::ruler::FixedScript script(nox::ruler::kUnicode);
    for (auto _ : state) {
        for (double position : positions) {
            // Keeps the compiler from dropping a lookup whose result is not used.
            benchmark::DoNotOptimize(nox::ruler::PalaceRecordAt(script, kind.length, position));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPalacesPerDraw);
    // The rate is calls per second and the inversion makes it time per call: 16,000,000 calls in
    // 1.6 s give 10,000,000 a second, hence 100 ns.
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kPalacesPerDraw),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(static_cast<int>(kind.length)) + " mm cycle");
}

}  // namespace

// Both ends are included, so indices 0, 1 and 2 of kRulerKinds each get a run.
BENCHMARK(PalaceRecordAtPerCall)->DenseRange(0, 2);

BENCHMARK_MAIN();

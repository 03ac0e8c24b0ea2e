// A whole size sheet checked as the sheet window shows it: 200 items of mixed
// objects, each dimension on all three rulers, with the record and the
// meanings of every place, in each of the three scripts. The goal is at most
// 2 ms for all of it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ruler/FixedScript.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceMeanings.h"
#include "sheet/ObjectCheck.h"

namespace {

using nox::sheet::CatalogueObject;
using nox::sheet::ObjectEntry;

constexpr int kItems = 200;
constexpr unsigned kSeed = 15;

// Objects of two or three dimensions in turn, each size somewhere in its
// typical range to the half millimetre; every third opening entered rough.
std::vector<ObjectEntry> Sheet()
{
    std::vector<const CatalogueObject*> objects;
    for (const CatalogueObject& object : nox::sheet::ObjectCatalogue()) {
        if (object.dimensions.size() >= 2) {
            objects.push_back(&object);
        }
    }
    std::mt19937 random(kSeed);
    std::vector<ObjectEntry> sheet;
    for (int i = 0; i < kItems; ++i) {
        ObjectEntry entry;
        entry.object = objects[i % objects.size()];
        for (const auto& dimension : entry.object->dimensions) {
            std::uniform_int_distribution<int> halves(dimension.typical.minMm * 2,
                                                      dimension.typical.maxMm * 2);
            entry.lengthsMm.push_back(halves(random) / 2.0);
        }
        if (entry.object->measured == nox::sheet::Measured::kClear && i % 3 == 0) {
            entry.rough = true;
            entry.frame.frameMm = 40;
            for (double& length : entry.lengthsMm) {
                length += 2 * 40 + nox::sheet::kDefaultSlackMm;
            }
        }
        sheet.push_back(std::move(entry));
    }
    return sheet;
}

void WholeSheetInEveryScript(benchmark::State& state)
{
    const std::vector<ObjectEntry> sheet = Sheet();
    for (auto _ : state) {
        std::size_t shown = 0;
        for (nox::ruler::ScriptIndex script = 0; script < nox::ruler::kScriptCount; ++script) {
            const nox::ruler::FixedScript query(script);
            shown += nox::ruler::TraditionNote(script).size();
            for (const ObjectEntry& entry : sheet) {
                const auto check = nox::sheet::CheckObject(entry, nox::ruler::kDefaultMarginMm);
                shown += entry.object->name[script].size();
                for (const auto& dimension : check->dimensions) {
                    shown += dimension.dimension->name[script].size();
                    for (std::size_t r = 0; r < nox::ruler::kRulerKinds.size(); ++r) {
                        const double length = nox::ruler::kRulerKinds[r].length;
                        const nox::ruler::PalacePlace place = dimension.byRuler[r].place;
                        shown +=
                            nox::ruler::PalaceRecordAt(query, length, dimension.clearMm).size();
                        shown += nox::ruler::PalaceMeaning(length, place.palace, script).size();
                        shown += nox::ruler::SubdivisionMeaning(length, place.palace,
                                                                place.subdivision, script)
                                     .size();
                    }
                }
            }
        }
        benchmark::DoNotOptimize(shown);
    }
    state.SetLabel("200 items, 3 scripts");
}

}  // namespace

BENCHMARK(WholeSheetInEveryScript)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

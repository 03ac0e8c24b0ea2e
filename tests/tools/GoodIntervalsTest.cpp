// --good against a scan of every whole millimetre with the ruler library.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ruler/GoodSizes.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "tests/tools/ProgramRun.h"

namespace nox::lookup::test {
namespace {

// Both ends are inclusive, so a run of one millimetre has equal ends. A run may cross from one
// good palace into the next, and then lists both in the order they are met.
struct GoodRun {
    std::int64_t fromMm;
    std::int64_t toMm;
    std::string palaces;  // "3,4"
    std::string names;    // "Nghia, Quan"
};

// Every maximal run of good millimetres between first and last, found one
// millimetre at a time.
std::vector<GoodRun> BruteForceRuns(double rulerLength, std::int64_t first, std::int64_t last)
{
    std::vector<GoodRun> runs;
    // Holds the palace last written to the current run, with -1 for none. It is set back when a
    // run starts, so a run that begins in the same palace as the one before still gets its name.
    int lastPalace = -1;
    for (std::int64_t mm = first; mm <= last; ++mm) {
        const double position = static_cast<double>(mm);
        const bool good = ruler::IsGoodAt(rulerLength, position);
        // A run goes on only if the millimetre just before was good too. The empty check comes
        // first because back() must not be called on an empty vector.
        const bool continues = !runs.empty() && runs.back().toMm == mm - 1;
        if (!good)
            continue;
        // Asked only for good positions, since the result is dereferenced directly and needs to
        // hold a place.
        const int palace = ruler::PlaceAt(rulerLength, position)->palace;
        if (!continues) {
            runs.push_back({mm, mm, "", ""});
            lastPalace = -1;
        }
        GoodRun& run = runs.back();
        run.toMm = mm;
        // Adds a palace once when it is entered, not for each millimetre inside it.
        if (palace != lastPalace) {
            const std::u16string& name =
                ruler::PalaceFields(rulerLength, ruler::kNoAccents, palace)[1];
            if (!run.palaces.empty())
                run.palaces += ",";
            if (!run.names.empty())
                run.names += ", ";
            run.palaces += std::to_string(palace);
            // Narrows each UTF-16 unit to one char, which keeps the text intact only while the
            // names are plain ASCII. That is why the names without accents are taken, and why the
            // program is run with `--script plain`.
            run.names.append(name.begin(), name.end());
            lastPalace = palace;
        }
    }
    return runs;
}

// Gives the range twice: as the user types it, and as whole millimetres worked out by hand, so
// that the scan does not depend on the program's own reading of lengths.
struct RangeCase {
    const char* name;
    const char* ruler;
    const char* from;
    const char* to;
    double rulerLength;
    std::int64_t firstMm;  // the whole millimetres the range holds
    std::int64_t lastMm;
};

class GoodIntervalsTest : public testing::TestWithParam<RangeCase> {};

TEST_P(GoodIntervalsTest, MatchesTheScan)
{
    const RangeCase& c = GetParam();
    const ProgramRun run =
        RunLookupBinary({"--tsv", "--script", "plain", "--good", c.ruler, c.from, c.to});
    // The fatal checks guard the indexing below: without lines there is no header to compare, and
    // a wrong number of lines would run past the end.
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "ruler\tfrom_mm\tto_mm\tpalaces\tnames");

    const std::vector<GoodRun> expected = BruteForceRuns(c.rulerLength, c.firstMm, c.lastMm);
    // One line more than the runs, for the header. A range with nothing good must still print that
    // header.
    ASSERT_EQ(lines.size(), expected.size() + 1) << run.out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<std::string> fields = TabFields(lines[i + 1]);
        ASSERT_EQ(fields.size(), 5u) << lines[i + 1];
        EXPECT_EQ(fields[0], std::to_string(static_cast<int>(c.rulerLength)));
        EXPECT_EQ(fields[1], std::to_string(expected[i].fromMm)) << i;
        EXPECT_EQ(fields[2], std::to_string(expected[i].toMm)) << i;
        EXPECT_EQ(fields[3], expected[i].palaces) << i;
        EXPECT_EQ(fields[4], expected[i].names) << i;
    }
}

// Ends between millimetres are rounded inwards: 0.15 cm is 1.5 mm and starts at 2, 19.65 cm is
// 196.5 mm and ends at 196. From 81.51 to 81.59 this gives 816 to 815, so the scan's loop does not
// run and no line is expected after the header. A run already under way at the first millimetre is
// reported from there, not from its true start. The far ranges stay short because the scan visits
// each millimetre.
INSTANTIATE_TEST_SUITE_P(
    Ranges, GoodIntervalsTest,
    testing::Values(RangeCase{"Whole522", "522", "0", "15m", 522, 0, 15000},
                    RangeCase{"Whole429", "42.9", "0", "1500cm", 429, 0, 15000},
                    RangeCase{"Whole388", "38,8", "0mm", "15000mm", 388, 0, 15000},
                    RangeCase{"Negative522", "522", "-2m", "0,5", 522, -2000, 5},
                    RangeCase{"Negative429", "429", "-1.5m", "-10mm", 429, -1500, -10},
                    RangeCase{"FractionalEndsInsideRuns", "388", "0.15", "19.65", 388, 2, 196},
                    RangeCase{"StartsMidRun", "522", "20cm", "40cm", 522, 200, 400},
                    RangeCase{"NothingGood", "522", "66mm", "195mm", 522, 66, 195},
                    RangeCase{"OneMillimetre", "429", "5mm", "5mm", 429, 5, 5},
                    RangeCase{"NoWholeMillimetre", "388", "81.51", "81.59", 388, 816, 815},
                    RangeCase{"FarOut", "429", "1000000m", "1000010m", 429, 1000000000, 1000010000},
                    RangeCase{"FarBack", "522", "-1e12mm", "-999999999000mm", 522, -1000000000000,
                              -999999999000}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nox::lookup::test

// The --tsv output of the program against the ruler library it stands on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ruler/FixedScript.h"
#include "ruler/GoodRun.h"
#include "ruler/GoodSizes.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "tests/tools/ProgramRun.h"
#include "text/LengthText.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "window/OneDecimal.h"

namespace nox::lookup::test {
namespace {

// Marks a position without a hand-set palace. No palace has index -1, and the program's answer is
// still compared with the library's.
constexpr int kUnchecked = -1;
// The columns of --tsv alone; --near appends six more, at fields 6 to 11.
constexpr std::size_t kTsvFields = 6;

// The text serves three times: as the program's argument, as the input of ReadLength for the
// expected values, and as the first field expected back. The palaces must stand in the order of
// kRulerKinds, as one index runs through both.
struct Position {
    const char* text;
    int palaces[3];  // expected palace on the 52.2, 42.9 and 38.8 cm rulers, or kUnchecked
};

// Palace starts, the tolerance just short of a start, exact halves, whole
// cycles, negative positions, the hair before a cycle end (palace 0 of the
// next cycle), and positions far beyond 32-bit scaled values.
const Position kPositions[] = {
    {"0mm", {0, 0, 0}},
    {"81", {4, 7, 0}},
    {"0,81m", {4, 7, 0}},
    {"65.25mm", {1, 1, 1}},
    {"65.246mm", {0, 1, 1}},
    {"65.247mm", {1, 1, 1}},
    {"32.625mm", {0, 0, 0}},
    {"489.375mm", {7, 1, 2}},
    {"521.996mm", {7, 1, 3}},
    {"522mm", {0, 1, 3}},
    {"1044mm", {0, kUnchecked, kUnchecked}},
    {"15m", {5, 7, 6}},
    {"53.625mm", {0, 1, 1}},
    {"53.62499mm", {0, 1, 1}},
    {"53.62497mm", {0, 0, 1}},
    {"116.4mm", {1, 2, 3}},
    {"58.2mm", {0, 1, 1}},
    {"387.998mm", {5, 7, 9}},
    {"-0.5mm", {7, 7, 9}},
    {"-65.25mm", {7, kUnchecked, kUnchecked}},
    {"-65.26mm", {6, 6, 8}},
    {"-522mm", {0, 6, 6}},
    {"-1mm", {7, 7, 9}},
    {"-0.001mm", {0, 7, 0}},
    {"1e9mm", {6, 2, 5}},
    {"-1e12mm", {5, 7, 3}},
    {"2147483648mm", {2, 3, 6}},
    {"21474.83648mm", {kUnchecked, kUnchecked, kUnchecked}},
    {"1e300mm", {kUnchecked, kUnchecked, kUnchecked}},
    {"-1.7e308mm", {kUnchecked, kUnchecked, kUnchecked}},
};

struct ScriptCase {
    const char* name;
    ruler::ScriptIndex script;
};

class TsvOutputTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(TsvOutputTest, EachLineIsTheLibrarysAnswer)
{
    const ruler::ScriptIndex script = GetParam().script;
    const ruler::FixedScript query(script);
    std::vector<std::string> args{"--tsv", "--script", GetParam().name};
    for (const Position& p : kPositions)
        args.push_back(p.text);

    const ProgramRun run = RunLookupBinary(args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1 + std::size(kPositions) * ruler::kRulerKinds.size());
    EXPECT_EQ(lines[0], "length\truler\tpalace\tsubdivision\tverdict\trecord");

    std::size_t line = 1;
    for (const Position& p : kPositions) {
        const double mm = *text::ReadLength(p.text).millimetres;
        for (std::size_t k = 0; k < ruler::kRulerKinds.size(); ++k, ++line) {
            const double rulerLength = ruler::kRulerKinds[k].length;
            SCOPED_TRACE(std::string(p.text) + " on " + std::to_string(rulerLength));
            const std::vector<std::string> fields = TabFields(lines[line]);
            ASSERT_EQ(fields.size(), kTsvFields) << lines[line];
            const auto place = ruler::PlaceAt(rulerLength, mm);
            ASSERT_TRUE(place);
            const std::u16string& record = ruler::PalaceRecordAt(query, rulerLength, mm);
            const bool good = ruler::IsGoodAt(rulerLength, mm);

            EXPECT_EQ(fields[0], p.text);
            EXPECT_EQ(fields[1], std::to_string(static_cast<int>(rulerLength)));
            EXPECT_EQ(fields[2], std::to_string(place->palace));
            EXPECT_EQ(fields[3], std::to_string(place->subdivision));
            EXPECT_EQ(fields[4], good ? "good" : "bad");
            EXPECT_EQ(fields[5], OutputBytes(record, script));
            // The record, the palace index and the verdict tell the same story.
            EXPECT_EQ(record, ruler::PalaceRecords(rulerLength, script)[place->palace]);
            EXPECT_EQ(fields[5].substr(0, 2), good ? "T;" : "X;");
            if (p.palaces[k] != kUnchecked) {
                EXPECT_EQ(place->palace, p.palaces[k]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, TsvOutputTest,
                         testing::Values(ScriptCase{"plain", ruler::kNoAccents},
                                         ScriptCase{"unicode", ruler::kUnicode},
                                         ScriptCase{"tcvn3", ruler::kTcvn3}),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             // The test's name is the same word that is passed to --script.
                             return std::string(info.param.name);
                         });

// The nearest good whole millimetre strictly below or above mm, found by a
// walk; a length of zero or more has no good size below zero.
std::string WalkToGood(double rulerLength, double mm, int step)
{
    // Rounding towards the start and then taking one step keeps the first candidate strictly
    // beyond mm: 815.5 tries 815 going down and 816 going up, while a whole 810 tries 809 and 811.
    // The step must be -1 or +1.
    auto m = static_cast<long long>(step < 0 ? std::ceil(mm) : std::floor(mm)) + step;
    // Only a length of zero or more stops at zero and then gives an empty string, the cell
    // expected for no such size. A negative length may walk on without limit, and ends because
    // good palaces come back in every cycle.
    for (; !(mm >= 0 && m < 0); m += step) {
        if (ruler::IsGoodAt(rulerLength, static_cast<double>(m)))
            return std::to_string(m);
    }
    return "";
}

// The run's edges and distances as the table's cells: one decimal, halves away from zero.
std::string Tenths(double mm)
{
    const std::u16string text = nox::window::OneDecimal(mm, u'.');
    // Narrowing each unit to a char is enough here, as digits, a minus sign and the '.' asked for
    // are all ASCII.
    return std::string(text.begin(), text.end());
}

// A good length gives its run and the distances to its edges; a bad one the
// nearest good sizes.
TEST(TsvNearTest, RunsOfGoodLengthsAndNearestGoodSizesOfBadOnes)
{
    const char* const lengths[] = {"81",  "10cm",     "0",   "0.5mm", "815.5mm",
                                   "1mm", "-65.26mm", "15m", "1e9mm"};
    std::vector<std::string> args{"--tsv", "--near"};
    args.insert(args.end(), std::begin(lengths), std::end(lengths));
    const ProgramRun run = RunLookupBinary(args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1 + std::size(lengths) * ruler::kRulerKinds.size());
    EXPECT_TRUE(lines[0].ends_with("\trecord\trun_from_mm\trun_to_mm\tto_lower_mm\tto_upper_"
                                   "mm\tgood_below_mm\tgood_above_mm"));
    std::size_t line = 1;
    int good = 0;
    int bad = 0;
    for (const char* text : lengths) {
        const double mm = *text::ReadLength(text).millimetres;
        for (const ruler::RulerKind& kind : ruler::kRulerKinds) {
            SCOPED_TRACE(std::string(text) + " on " + std::to_string(kind.length));
            const std::vector<std::string> fields = TabFields(lines[line++]);
            ASSERT_EQ(fields.size(), kTsvFields + 6);
            if (ruler::IsGoodAt(kind.length, mm)) {
                ++good;
                const auto goodRun = ruler::GoodRunAt(kind.length, mm);
                ASSERT_TRUE(goodRun);
                EXPECT_LE(goodRun->lowerEdgeMm, mm);
                EXPECT_LT(mm, goodRun->upperEdgeMm);
                // The ends shown are the first and last tenths inside the run.
                const ruler::TenthRange shown = ruler::ShownRun(*goodRun);
                EXPECT_TRUE(ruler::IsGoodAt(kind.length, shown.first));
                EXPECT_TRUE(ruler::IsGoodAt(kind.length, shown.last));
                EXPECT_NEAR(shown.first, goodRun->lowerEdgeMm, 0.1);
                EXPECT_NEAR(shown.last, goodRun->upperEdgeMm, 0.1 + 1e-9);
                EXPECT_EQ(fields[6], Tenths(shown.first));
                EXPECT_EQ(fields[7], Tenths(shown.last));
                EXPECT_EQ(fields[8], Tenths(mm - goodRun->lowerEdgeMm));
                EXPECT_EQ(fields[9], Tenths(goodRun->upperEdgeMm - mm));
                EXPECT_EQ(fields[10], "");
                EXPECT_EQ(fields[11], "");
            } else {
                ++bad;
                for (std::size_t f = 6; f < 10; ++f)
                    EXPECT_EQ(fields[f], "");
                EXPECT_EQ(fields[10], WalkToGood(kind.length, mm, -1));
                EXPECT_EQ(fields[11], WalkToGood(kind.length, mm, +1));
            }
        }
    }
    EXPECT_GT(good, 5);
    EXPECT_GT(bad, 5);
}

// TCVN3 records go out as their 8-bit codes, one byte per unit.
TEST(TsvTcvn3Test, RecordsAreRawBytes)
{
    // 6.525 without a unit is 65.25 mm, just where palace 1 of the 522 ruler starts; that ruler
    // has the first line after the heading.
    const ProgramRun run = RunLookupBinary({"--tsv", "--script", "tcvn3", "6.525"});
    ASSERT_EQ(run.exitStatus, 0);
    const std::u16string& record =
        ruler::PalaceRecordAt(ruler::FixedScript(ruler::kTcvn3), 522, 65.25);
    // Each unit becomes one byte, which loses nothing as long as the TCVN3 codes stay below 256.
    const std::string bytes(record.begin(), record.end());
    EXPECT_EQ(TabFields(Lines(run.out).at(1)).at(5), bytes);
    // A literal piece of the record, so that the check does not rest on the library alone. In
    // UTF-8 output 0xB8 would have become two bytes.
    EXPECT_NE(bytes.find("\xB8n th\xB5nh"), std::string::npos);
}

}  // namespace
}  // namespace nox::lookup::test

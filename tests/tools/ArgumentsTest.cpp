/*
 * Checks how ParseArguments turns the argument list of nox-lookup into options or an error text,
 * without starting the program. One parameterised suite takes lists that must parse and compares
 * the options read from them with the expected ones. The other takes lists that must be refused
 * and looks for a telling part of the message. Lengths given without a unit count as centimetres
 * and come back in millimetres, so the expected numbers are ten times the bare arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {
namespace {

// One list of arguments and the options it must give. The name becomes part of the test's name, so
// googletest needs it to be unique and made of ASCII letters, digits or underscores.
struct ArgumentCase {
    const char* name;
    std::vector<std::string> args;
    ruler::ScriptIndex script;
    OutputForm form;
    bool near;
    bool help;
    // In the order given and converted: "81", "810mm" and "0.81m" all give 810, and "81,5cm" with
    // a decimal comma gives 815.
    std::vector<double> millimetres;
    // The ruler is held in millimetres whichever way it was typed, so both "42.9" and "429" give
    // 429.
    std::vector<GoodRange> goodRanges;
};

class ParseArgumentsTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ParseArgumentsTest, ReadsWhatIsAsked)
{
    const ArgumentCase& c = GetParam();
    const ParsedArguments parsed = ParseArguments(c.args);
    // Stops here when parsing failed: the options would say nothing useful, and the error text is
    // the thing to read.
    ASSERT_EQ(parsed.error, "");
    const LookupOptions& o = parsed.options;
    EXPECT_EQ(o.script, c.script);
    EXPECT_EQ(o.form, c.form);
    EXPECT_EQ(o.near, c.near);
    EXPECT_EQ(o.help, c.help);
    // The loop below indexes both vectors by the same i, so a difference in size has to end the
    // test before it.
    ASSERT_EQ(o.lengths.size(), c.millimetres.size());
    for (std::size_t i = 0; i < c.millimetres.size(); ++i) {
        // An exact comparison of doubles, with no tolerance: "-65.26mm" must give the very double
        // that the literal -65.26 has. A conversion that picks up a rounding error on the way
        // fails here.
        EXPECT_EQ(o.lengths[i].millimetres, c.millimetres[i]) << i;
    }
    ASSERT_EQ(o.goodRanges.size(), c.goodRanges.size());
    for (std::size_t i = 0; i < c.goodRanges.size(); ++i) {
        EXPECT_EQ(o.goodRanges[i].rulerLength, c.goodRanges[i].rulerLength) << i;
        EXPECT_EQ(o.goodRanges[i].fromMm, c.goodRanges[i].fromMm) << i;
        EXPECT_EQ(o.goodRanges[i].toMm, c.goodRanges[i].toMm) << i;
    }
}

// Short names that keep the rows below readable. Table is the form expected wherever --tsv is not
// given.
constexpr auto kTable = OutputForm::Table;
constexpr auto kTsv = OutputForm::Tsv;
using ruler::kNoAccents;
using ruler::kTcvn3;
using ruler::kUnicode;

// A minus sign does not make an option by itself: "-,5" is the length -5 mm. After --good the next
// three arguments are ruler, from and to, so "388", "-10", "-1,5" gives -100 to -15 mm, and a
// range may start and end at the same place, as 5mm to 5mm does. Help ends the reading: "--bogus"
// and "abc" after it raise no error, while the "81" before -h is kept as 810.
INSTANTIATE_TEST_SUITE_P(
    Options, ParseArgumentsTest,
    testing::Values(
        ArgumentCase{"OneLength", {"81"}, kUnicode, kTable, false, false, {810}, {}},
        ArgumentCase{"SeveralLengthsAndUnits",
                     {"81", "810mm", "0.81m", "81,5cm", "-6.525"},
                     kUnicode,
                     kTable,
                     false,
                     false,
                     {810, 810, 810, 815, -65.25},
                     {}},
        ArgumentCase{"ScriptPlain",
                     {"--script", "plain", "81"},
                     kNoAccents,
                     kTable,
                     false,
                     false,
                     {810},
                     {}},
        // nox --pdf's word for the same script.
        ArgumentCase{"ScriptNoAccents",
                     {"81", "--script", "no-accents"},
                     kNoAccents,
                     kTable,
                     false,
                     false,
                     {810},
                     {}},
        ArgumentCase{"GoodAmongOtherOptions",
                     {"--tsv", "--good", "42.9", "70", "700,5mm", "--script=no-accents"},
                     kNoAccents,
                     kTsv,
                     false,
                     false,
                     {},
                     {{429, 700, 700.5}}},
        ArgumentCase{"ScriptUnicode",
                     {"81", "--script", "unicode"},
                     kUnicode,
                     kTable,
                     false,
                     false,
                     {810},
                     {}},
        ArgumentCase{"ScriptTcvn3WithEquals",
                     {"--script=tcvn3", "81"},
                     kTcvn3,
                     kTable,
                     false,
                     false,
                     {810},
                     {}},
        ArgumentCase{"LastScriptWins",
                     {"--script", "tcvn3", "--script", "plain", "1"},
                     kNoAccents,
                     kTable,
                     false,
                     false,
                     {10},
                     {}},
        ArgumentCase{"Tsv", {"--tsv", "81"}, kUnicode, kTsv, false, false, {810}, {}},
        ArgumentCase{"Near", {"81", "--near"}, kUnicode, kTable, true, false, {810}, {}},
        ArgumentCase{"Good",
                     {"--good", "52.2", "0", "1.5m"},
                     kUnicode,
                     kTable,
                     false,
                     false,
                     {},
                     {{522, 0, 1500}}},
        ArgumentCase{"GoodNegativeFrom",
                     {"--good", "388", "-10", "-1,5"},
                     kUnicode,
                     kTable,
                     false,
                     false,
                     {},
                     {{388, -100, -15}}},
        ArgumentCase{"GoodTwiceWithLengths",
                     {"--good", "429", "0", "1m", "81", "--good", "522", "5mm", "5mm"},
                     kUnicode,
                     kTable,
                     false,
                     false,
                     {810},
                     {{429, 0, 1000}, {522, 5, 5}}},
        ArgumentCase{"NegativeLengthIsNoOption",
                     {"-65.26mm", "-,5"},
                     kUnicode,
                     kTable,
                     false,
                     false,
                     {-65.26, -5},
                     {}},
        ArgumentCase{"DoubleDashEndsOptions",
                     {"--tsv", "--", "81"},
                     kUnicode,
                     kTsv,
                     false,
                     false,
                     {810},
                     {}},
        ArgumentCase{"Help", {"--help"}, kUnicode, kTable, false, true, {}, {}},
        ArgumentCase{"ShortHelp", {"81", "-h"}, kUnicode, kTable, false, true, {810}, {}},
        ArgumentCase{"HelpStopsReading",
                     {"--help", "--bogus", "abc"},
                     kUnicode,
                     kTable,
                     false,
                     true,
                     {},
                     {}},
        ArgumentCase{"Everything",
                     {"--tsv", "--near", "--script", "tcvn3", "15m", "--good", "38.8", "0", "1m"},
                     kTcvn3,
                     kTsv,
                     true,
                     false,
                     {15000},
                     {{388, 0, 1000}}}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

// A list that must be refused. A part of the message is enough here, so the wording around it can
// change without touching these rows.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    const char* errorPart;
};

class ArgumentErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ArgumentErrorTest, GivesOneLine)
{
    const ParsedArguments parsed = ParseArguments(GetParam().args);
    // A list that parses by mistake is caught here too: its error is empty, and no row's part can
    // be found in an empty text.
    EXPECT_NE(parsed.error.find(GetParam().errorPart), std::string::npos) << parsed.error;
    // The program prints the error as a single line, so the text itself must not bring a line
    // break.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

// The range rows separate three limits. From -1 to -2 runs the wrong way because -20 mm lies below
// -10 mm. From 0 to 10000.001m is one millimetre over the longest range. From 1e16mm to 1e16mm has
// no length at all and is in order, yet is refused for where it lies. "--script=" is an unknown
// script with an empty name and does not take the following "81" as its value, and after "--" even
// "--tsv" is read as a length.
INSTANTIATE_TEST_SUITE_P(
    Errors, ArgumentErrorTest,
    testing::Values(
        ErrorCase{"Nothing", {}, "nothing to look up"},
        ErrorCase{"OnlyOptions", {"--tsv", "--near"}, "nothing to look up"},
        ErrorCase{"NotANumber", {"81", "abc"}, "\"abc\" is not a length"},
        ErrorCase{"Infinity", {"inf"}, "\"inf\" is not a length"},
        ErrorCase{"NotANumberNan", {"nan"}, "\"nan\" is not a length"},
        ErrorCase{"UnknownUnit", {"81in"}, "unknown unit \"in\""},
        ErrorCase{"TooLarge", {"1e400"}, "too large"},
        ErrorCase{"UnknownOption", {"--bogus", "81"}, "unknown option \"--bogus\""},
        ErrorCase{"UnknownShortOption", {"-x"}, "unknown option \"-x\""},
        ErrorCase{"OptionAfterDoubleDash", {"--", "--tsv"}, "\"--tsv\" is not a length"},
        ErrorCase{"UnknownScript", {"--script", "vni", "81"}, "unknown script \"vni\""},
        ErrorCase{"UnknownScriptWithEquals", {"--script=", "81"}, "unknown script \"\""},
        ErrorCase{"ScriptMissing", {"81", "--script"}, "--script needs"},
        ErrorCase{"GoodMissingArguments", {"--good", "522", "0"}, "--good needs RULER FROM TO"},
        ErrorCase{"GoodUnknownRuler", {"--good", "500", "0", "1m"}, "\"500\" is not a ruler"},
        ErrorCase{"GoodFromNotANumber", {"--good", "522", "x", "1m"}, "\"x\" is not a length"},
        ErrorCase{"GoodToUnknownUnit", {"--good", "522", "0", "1ft"}, "unknown unit \"ft\""},
        ErrorCase{"GoodWrongWayRound", {"--good", "522", "2m", "1m"}, "wrong way round"},
        ErrorCase{"GoodWrongWayRoundNegative", {"--good", "429", "-1", "-2"}, "wrong way round"},
        ErrorCase{"GoodTooLong", {"--good", "522", "0", "10000.001m"}, "longer than 10000 m"},
        ErrorCase{"GoodTooFar", {"--good", "522", "1e16mm", "1e16mm"}, "too far out"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nox::lookup

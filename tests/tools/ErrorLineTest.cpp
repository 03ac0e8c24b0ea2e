// Arguments a user did not mean, or that someone made to cause trouble: the
// error is still one short line on standard error, and nothing in the
// argument reaches the terminal as a command.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace nox::lookup::test {
namespace {

// Arguments that must be refused, with the complete message expected for them. The rows mostly use
// raw strings, so that an escape such as \x1b stands there just as the terminal shows it.
struct HostileCase {
    const char* name;
    std::vector<std::string> args;
    std::string errorLine;  // standard error, after "nox-lookup: " and without the newline
};

// Repeats a piece of more than one byte, which std::string's count constructor cannot do: "ư" is
// two bytes in UTF-8, and an escaped newline is two characters.
std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// How an argument cut off after `shown` appears in the error line.
std::string CutOff(const std::string& shown)
{
    // The text goes in as it is, so it must already be escaped. The ellipsis stands after the
    // closing quote, which tells it apart from an ellipsis in the argument itself.
    std::string quoted = "\"";
    quoted += shown;
    quoted += "\"…";
    return quoted;
}

// Far over the 40 characters an error line shows, yet short enough for Linux to pass as one
// argument, which it limits to 128 KiB with 4 KiB pages.
const std::string kLongX(100000, 'x');
// Leading zeros leave the value alone: 100000 of them before "1m" still read as 1 m. The argument
// therefore gets past the parsing of lengths, and the error is about the range.
const std::string kLongZeros(100000, '0');

// A failing case is named, not dumped as bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileArgumentTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileArgumentTest, GivesOneShortEscapedLine)
{
    const ProgramRun run = RunLookupBinary(GetParam().args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    // The whole of standard error is compared, so a second line, a raw control byte or an uncut
    // argument fails the case.
    EXPECT_EQ(run.err, "nox-lookup: " + GetParam().errorLine + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, HostileArgumentTest,
    testing::Values(
        HostileCase{"Newline", {"8\n1"}, R"("8\n1": unknown unit "\n1" (use mm, cm or m))"},
        HostileCase{
            "EscapeSequence", {"\x1b[2J\x1b[31m81"}, R"("\x1b[2J\x1b[31m81" is not a length)"},
        HostileCase{
            "TabAndCarriageReturn", {"--tsv\t\r"}, R"(unknown option "--tsv\t\r" (see --help))"},
        HostileCase{"Delete", {"81\x7f"}, R"("81\x7f": unknown unit "\x7f" (use mm, cm or m))"},
        HostileCase{"NotUtf8",
                    {"81\xff\xc3"},
                    R"("81\xff\xc3": unknown unit "\xff\xc3" (use mm, cm or m))"},
        HostileCase{"EncodedSurrogate", {"\xed\xa0\x80"}, R"("\xed\xa0\x80" is not a length)"},
        HostileCase{"OverlongSlash", {"\xc0\xaf"}, R"("\xc0\xaf" is not a length)"},
        HostileCase{"C1CommandIntroducer",
                    {"--script", "\xc2\x9b"
                                 "2J"},
                    R"(unknown script "\u009b2J" (use plain (or no-accents), unicode or tcvn3))"},
        HostileCase{"RightToLeftOverride",
                    {"81\xe2\x80\xae"
                     "mc"},
                    R"("81\u202emc": unknown unit "\u202emc" (use mm, cm or m))"},
        HostileCase{"LineSeparator", {"\xe2\x80\xa8"}, R"("\u2028" is not a length)"},
        HostileCase{"QuoteAndBackslash",
                    {"--good", "5\"2\\2", "0", "1m"},
                    R"("5\"2\\2" is not a ruler (use 522, 429 or 388, or 52.2, 42.9 or 38.8))"},
        HostileCase{"VietnameseKept", {"thước"}, R"("thước" is not a length)"},
        HostileCase{"Long", {kLongX}, CutOff(std::string(40, 'x')) + " is not a length"},
        HostileCase{
            "LongVietnamese", {Repeated("ư", 100)}, CutOff(Repeated("ư", 40)) + " is not a length"},
        HostileCase{"LongNewlines",
                    {std::string(100000, '\n')},
                    CutOff(Repeated("\\n", 40)) + " is not a length"},
        HostileCase{"LongOption",
                    {"--" + kLongX},
                    "unknown option " + CutOff("--" + std::string(38, 'x')) + " (see --help)"},
        HostileCase{"LongUnit",
                    {"81" + kLongX},
                    CutOff("81" + std::string(38, 'x')) + ": unknown unit "
                        + CutOff(std::string(40, 'x')) + " (use mm, cm or m)"},
        HostileCase{"LongRangeEnds",
                    {"--good", "522", kLongZeros + "1m", "0"},
                    "--good: the range " + CutOff(std::string(40, '0'))
                        + " to \"0\" runs the wrong way round"},
        HostileCase{"LongRangeTooLong",
                    {"--good", "522", "0", kLongZeros + "20000m"},
                    "--good: the range \"0\" to " + CutOff(std::string(40, '0'))
                        + " is longer than 10000 m"},
        HostileCase{"RangeTooLongQuoted",
                    {"--good", "522", "0", "20000m"},
                    R"(--good: the range "0" to "20000m" is longer than 10000 m)"},
        HostileCase{"RangeTooFarQuoted",
                    {"--good", "522", "1e16mm", "1e16mm"},
                    R"(--good: the range "1e16mm" to "1e16mm" lies too far out )"
                    R"((at most 1000000000 km either way))"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nox::lookup::test

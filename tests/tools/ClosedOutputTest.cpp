// The program's output read by a reader that stops early (`| head`): the
// program says so and leaves with status 1, as its help promises, instead of
// being ended by SIGPIPE.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace nox::lookup::test {
namespace {

constexpr const char* kOutputError = "nox-lookup: cannot write the output\n";

struct ClosedCase {
    const char* name;
    std::vector<std::string> args;
    Stream err;
    int exitStatus;
    const char* errorLine;  // the whole of standard error when it is captured
};

// A failing case is named, not dumped as bytes.
void PrintTo(const ClosedCase& c, std::ostream* out) { *out << c.name; }

class ClosedOutputTest : public testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedOutputTest, EndsWithTheOutputErrorStatus)
{
    const ClosedCase& c = GetParam();
    const ProgramRun run = RunLookupBinary(c.args, Stream::ClosedPipe, c.err);
    EXPECT_EQ(run.endingSignal, 0);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_EQ(run.err, c.errorLine);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ClosedOutputTest,
    testing::Values(
        ClosedCase{"ShortLookup", {"81"}, Stream::Captured, 1, kOutputError},
        // far more than a pipe holds, so the writes fail part of the way through
        ClosedCase{
            "LongGoodTable", {"--good", "522", "0", "10000m"}, Stream::Captured, 1, kOutputError},
        ClosedCase{"Help", {"--help"}, Stream::Captured, 1, kOutputError},
        ClosedCase{"ErrorOutputClosedToo", {"81"}, Stream::ClosedPipe, 1, ""},
        ClosedCase{"UsageErrorWritesNoOutput",
                   {"abc"},
                   Stream::Captured,
                   2,
                   "nox-lookup: \"abc\" is not a length\n"}),
    [](const testing::TestParamInfo<ClosedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nox::lookup::test

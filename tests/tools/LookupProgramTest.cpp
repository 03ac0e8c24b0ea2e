// The program called as a function: what goes to which stream, and the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/nox-lookup/HelpText.h"
#include "tools/nox-lookup/LookupProgram.h"

namespace nox::lookup {
namespace {

// Only whether a stream is written is recorded here, not the text.
struct StreamCase {
    const char* name;
    std::vector<std::string> args;
    int exitStatus;
    bool writesOut;
    bool writesErr;
};

class RunLookupTest : public testing::TestWithParam<StreamCase> {};

TEST_P(RunLookupTest, WritesToTheRightStream)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunLookup(GetParam().args, out, err), GetParam().exitStatus);
    EXPECT_EQ(!out.str().empty(), GetParam().writesOut) << out.str();
    EXPECT_EQ(!err.str().empty(), GetParam().writesErr) << err.str();
    if (GetParam().writesErr) {
        // The first newline must be the last character, which proves both that there is a single
        // line and that it is ended.
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line";
        EXPECT_TRUE(err.str().starts_with("nox-lookup: "));
    }
}

// "x" after `--version` would be a usage error if it were read, so success shows that reading
// stops there. In BadLength the first length is good, yet nothing is printed for it: the arguments
// are judged before any output is written.
INSTANTIATE_TEST_SUITE_P(
    Streams, RunLookupTest,
    testing::Values(StreamCase{"Lookup", {"81"}, kExitSuccess, true, false},
                    StreamCase{"Good", {"--good", "522", "0", "1m"}, kExitSuccess, true, false},
                    StreamCase{"Help", {"--help"}, kExitSuccess, true, false},
                    StreamCase{
                        "VersionStopsReading", {"--version", "x"}, kExitSuccess, true, false},
                    StreamCase{"BadLength", {"81", "x"}, kExitUsage, false, true},
                    StreamCase{"Nothing", {}, kExitUsage, false, true}),
    [](const testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

// Compares against HelpText itself, so a change to the help needs no change here.
TEST(RunLookupHelpTest, PrintsTheWholeHelp)
{
    std::ostringstream out;
    std::ostringstream err;
    RunLookup({"--help"}, out, err);
    EXPECT_EQ(out.str(), HelpText());
}

// The stream is broken before the call, so nothing can be written to it. The lookup itself is
// valid, and the status and message come from the output alone.
TEST(RunLookupOutputTest, AnOutputThatFailsIsReported)
{
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(RunLookup({"81"}, out, err), kExitOutputFailed);
    EXPECT_EQ(err.str(), "nox-lookup: cannot write the output\n");
}

}  // namespace
}  // namespace nox::lookup

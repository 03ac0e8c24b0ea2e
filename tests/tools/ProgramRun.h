// Runs the nox-lookup binary and collects what it writes and its exit status.
#pragma once

#include <string>
#include <vector>

namespace nox::lookup::test {

struct ProgramRun {
    int exitStatus = -1;   // -1 when the program did not exit normally
    int endingSignal = 0;  // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
};

// Where one of the program's output streams goes.
enum class Stream {
    Captured,    // into a file, read back into ProgramRun
    ClosedPipe,  // into a pipe whose reader has gone, as with `| head`
};

// The binary built beside the tests (its path comes from the build), started
// with SIGPIPE at its default action, as a shell starts it.
ProgramRun RunLookupBinary(const std::vector<std::string>& args, Stream out = Stream::Captured,
                           Stream err = Stream::Captured);

// The lines of a text ending in '\n', without their '\n'.
std::vector<std::string> Lines(const std::string& text);

// The tab-separated fields of a line.
std::vector<std::string> TabFields(const std::string& line);

}  // namespace nox::lookup::test

// Runs the nox-lookup binary and collects what it writes and its exit status.
#pragma once

#include <string>
#include <vector>

namespace lookup::test {

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// The binary built beside the tests (its path comes from the build).
ProgramRun RunLookupBinary(const std::vector<std::string>& args);

// The lines of a text ending in '\n', without their '\n'.
std::vector<std::string> Lines(const std::string& text);

// The tab-separated fields of a line.
std::vector<std::string> TabFields(const std::string& line);

}  // namespace lookup::test

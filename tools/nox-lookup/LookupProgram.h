// The whole of nox-lookup short of the process: arguments in, text out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nox::lookup {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

// Writes the look-up (or the help) to out and a usage error as one line to
// err; returns the exit status.
int RunLookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nox::lookup

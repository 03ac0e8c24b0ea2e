// nox.exe's command line: its arguments, and the reply to --help, --version
// or a bad argument, which a window program has no console to write to.
#pragma once

#include <string>
#include <vector>

#include "program/ProgramArguments.h"

namespace nox::win32 {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments();

// Writes the reply to standard output (or error) when it is a file or a pipe,
// so that a script can read it; otherwise shows it in a message box, as a
// window program started from Explorer or a shortcut has no console. Returns
// the reply's exit status.
int ShowReply(const program::ProgramReply& reply);

}  // namespace nox::win32

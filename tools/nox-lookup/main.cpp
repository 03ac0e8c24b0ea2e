#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/nox-lookup/LookupProgram.h"

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
    // A reader that stops early (| head) makes the write fail instead of ending
    // the program, so that it leaves with the output error's status.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lookup::RunLookup(args, std::cout, std::cerr);
}

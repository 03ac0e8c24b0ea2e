#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "tools/nox-lookup/LookupProgram.h"

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A reader that stops early (| head) makes the write fail instead of ending
    // the program, so that it leaves with the output error's status.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef _WIN32
    // The look-up writes UTF-8; a console shows it as such only when told so.
    SetConsoleOutputCP(CP_UTF8);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return nox::lookup::RunLookup(args, std::cout, std::cerr);
}

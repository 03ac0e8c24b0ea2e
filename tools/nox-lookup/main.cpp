#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "text/Utf8.h"
#endif

#include "tools/nox-lookup/LookupProgram.h"

namespace {

int Run(const std::vector<std::string>& args)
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
    return nox::lookup::RunLookup(args, std::cout, std::cerr);
}

}  // namespace

#ifdef _WIN32
// The arguments as Windows holds them, in UTF-16 (built with -municode): the
// narrow ones are in the ANSI code page, which has no letters for most names.
int wmain(int argc, wchar_t* argv[])
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(nox::text::Utf8FromUtf16(reinterpret_cast<const char16_t*>(argv[i])));
    return Run(args);
}
#else
int main(int argc, char* argv[]) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif

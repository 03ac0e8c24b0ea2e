#include <iostream>
#include <string>
#include <vector>

#include "tools/nox-lookup/LookupProgram.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lookup::RunLookup(args, std::cout, std::cerr);
}

// libFuzzer target for the tip file reader: any bytes read without a fault,
// and the kept lines stay within the reader's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "window/TipFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto lines = nox::window::ReadTipLines(in);
    if (!lines || lines->size() > nox::window::kMaxTipLines)
        std::abort();
    for (const std::u16string& line : *lines) {
        if (line.size() > nox::window::kMaxTipCharacters
            || line.find_first_of(u"\r\n") != std::u16string::npos)
            std::abort();
    }
    return 0;
}

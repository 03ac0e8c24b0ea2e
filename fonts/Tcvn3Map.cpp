// Prints "byte codepoint" (hexadecimal) for every TCVN3 byte that the ruler
// library's codec reads as a letter other than its Latin-1 character. The
// font generator builds the TCVN3 character map from this list, so the codec
// stays the one table of the encoding. Bytes the codec has no letter for are
// left out: the font keeps its own glyphs there.
#include <cstdio>
#include <string>

#include "ruler/ScriptCodec.h"

int main()
{
    constexpr int kByteCount = 256;
    constexpr char16_t kNoLetter = u'\uFFFD';
    for (int byte = 0; byte < kByteCount; ++byte) {
        const std::u16string unit(1, static_cast<char16_t>(byte));
        const std::u16string decoded = nox::ruler::FromTcvn3(unit);
        if (decoded.size() != 1) {
            std::fprintf(stderr, "nox_tcvn3_map: byte %02X decodes to %zu characters\n", byte,
                         decoded.size());
            return 1;
        }
        if (decoded.front() != unit.front() && decoded.front() != kNoLetter)
            std::printf("%02X %04X\n", byte, static_cast<unsigned>(decoded.front()));
    }
    return 0;
}

#include "text/Windows1252.h"

#include <array>

namespace nox::text {

namespace {

constexpr unsigned char kFirstDifferentByte = 0x80;
constexpr unsigned char kLastDifferentByte = 0x9F;

// Bytes 0x80..0x9F; the rest of the code page agrees with Latin-1.
// clang-format off
constexpr std::array<char16_t, kLastDifferentByte - kFirstDifferentByte + 1> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

}  // namespace

char16_t FromWindows1252(unsigned char byte)
{
    if (byte >= kFirstDifferentByte && byte <= kLastDifferentByte)
        return kHighControls[byte - kFirstDifferentByte];
    return static_cast<char16_t>(byte);
}

}  // namespace nox::text

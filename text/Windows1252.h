// The Windows-1252 reading of an 8-bit byte: the code page in which the tip
// file is written. TCVN3 files read unchanged through it, since TCVN3 uses
// none of the bytes 0x80..0x9F where Windows-1252 differs from Latin-1.
#pragma once

namespace nox::text {

// The five bytes that Windows-1252 leaves undefined read as the C1 control of
// the same number, as the Windows conversion functions do.
char16_t FromWindows1252(unsigned char byte);

}  // namespace nox::text

/*
 * Converts between the UTF-16 text that reports are built in and the bytes that are written.
 */
#include "tools/nox-lookup/ScriptOutput.h"

#include "text/Utf8.h"

namespace nox::lookup {
namespace {

constexpr char kUnencodable = '?';
constexpr char16_t kLargestByte = 0xFF;

std::string Bytes(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        // Units above 0xFF have no single byte; a surrogate pair therefore becomes two question
        // marks.
        out.push_back(unit <= kLargestByte ? static_cast<char>(unit) : kUnencodable);
    }
    return out;
}

}  // namespace

std::string OutputBytes(std::u16string_view text, ruler::ScriptIndex script)
{
    return script == ruler::kTcvn3 ? Bytes(text) : text::Utf8FromUtf16(text);
}

// Widens each char as it is, which is right for ASCII only: a byte of a longer UTF-8 sequence
// would become a wrong unit.
std::u16string FromAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace nox::lookup

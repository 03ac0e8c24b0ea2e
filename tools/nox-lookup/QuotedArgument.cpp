#include "tools/nox-lookup/QuotedArgument.h"

#include <array>

#include "text/Utf8.h"

namespace nox::lookup {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kC1ControlFirst = 0x80;  // U+009B starts a command on some terminals
constexpr char32_t kC1ControlLast = 0x9F;
constexpr int kByteHexDigits = 2;
constexpr int kCodePointHexDigits = 4;
constexpr int kHexDigitBits = 4;
constexpr std::string_view kHexDigits = "0123456789abcdef";

struct NamedEscape {
    char32_t character;
    std::string_view escape;
};

constexpr std::array<NamedEscape, 5> kNamedEscapes{{
    {U'\n', "\\n"},
    {U'\t', "\\t"},
    {U'\r', "\\r"},
    {U'"', "\\\""},
    {U'\\', "\\\\"},
}};

// Characters that end a line for some readers, or reorder the text around them
// on screen: the Arabic letter mark, the left-to-right and right-to-left marks,
// the line and paragraph separators, and the bidirectional embeddings,
// overrides and isolates.
bool BreaksOrReorders(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

void AppendHex(std::string& out, std::string_view prefix, char32_t value, int digits)
{
    out += prefix;
    for (int shift = kHexDigitBits * (digits - 1); shift >= 0; shift -= kHexDigitBits) {
        out += kHexDigits[(value >> shift) & 0xF];
    }
}

// One character of the argument, given by its bytes and their decoding.
void AppendShown(std::string& out, std::string_view bytes, const text::Utf8Step& step)
{
    if (!step.valid) {
        AppendHex(out, "\\x", static_cast<unsigned char>(bytes.front()), kByteHexDigits);
        return;
    }
    const char32_t c = step.codePoint;
    for (const NamedEscape& named : kNamedEscapes) {
        if (named.character == c) {
            out += named.escape;
            return;
        }
    }
    if (c < kFirstPrintable || c == kDelete) {
        AppendHex(out, "\\x", c, kByteHexDigits);
    } else if ((c >= kC1ControlFirst && c <= kC1ControlLast) || BreaksOrReorders(c)) {
        AppendHex(out, "\\u", c, kCodePointHexDigits);
    } else {
        out += bytes;
    }
}

}  // namespace

std::string QuotedArgument(std::string_view text, std::size_t maxCharacters)
{
    std::string quoted = "\"";
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < maxCharacters; ++shown) {
        const text::Utf8Step step = text::DecodeUtf8(text, at);
        AppendShown(quoted, text.substr(at, step.length), step);
        at += step.length;
    }
    quoted += '"';
    if (at < text.size())
        text::AppendUtf8(quoted, kEllipsis);
    return quoted;
}

}  // namespace nox::lookup

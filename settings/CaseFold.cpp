/*
 * Compares names without regard to case by turning both into capitals, with fixed rules and no
 * locale. FoldCase decodes one code point at a time, maps it through UpperOf and encodes it again;
 * SameName then compares the two results byte by byte.
 */
#include "settings/CaseFold.h"

#include "text/Utf8.h"

namespace nox::settings {
namespace {

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Blocks where letters come in pairs, one code point apart.
char32_t PairedUpper(char32_t c, bool upperIsEven)
{
    // With capitals on even numbers, ạ (0x1EA1) is odd and becomes Ạ (0x1EA0), while Ạ itself
    // stays.
    const bool isEven = (c % 2) == 0;
    return isEven == upperIsEven ? c : c - 1;
}

char32_t UpperOf(char32_t c)
{
    if (InRange(c, U'a', U'z'))
        return c - 0x20;
    // 0xF7 is the division sign; 0x20 below it stands the multiplication sign, not its capital.
    if (InRange(c, 0xE0, 0xFE) && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (InRange(c, 0x100, 0x137) || InRange(c, 0x14A, 0x177))
        return PairedUpper(c, true);
    if (InRange(c, 0x139, 0x148) || InRange(c, 0x179, 0x17E))
        return PairedUpper(c, false);
    if (c == 0x1A1 || c == 0x1B0)
        return c - 1;  // ơ, ư
    if (InRange(c, 0x3B1, 0x3C1) || InRange(c, 0x3C3, 0x3CB))
        return c - 0x20;
    // Final sigma shares its capital with the ordinary one, so both forms compare equal.
    if (c == 0x3C2)
        return 0x3A3;
    if (InRange(c, 0x430, 0x44F))
        return c - 0x20;
    if (InRange(c, 0x450, 0x45F))
        return c - 0x50;
    if (InRange(c, 0x1E00, 0x1E95) || InRange(c, 0x1EA0, 0x1EFF))
        return PairedUpper(c, true);
    return c;
}

}  // namespace

std::string AsciiUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string FoldCase(std::string_view utf8)
{
    std::string folded;
    folded.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const text::Utf8Step step = text::DecodeUtf8(utf8, at);
        if (step.valid) {
            text::AppendUtf8(folded, UpperOf(step.codePoint));
        } else {
            // The length is 1 here, so the loop still moves on past a bad byte.
            folded.append(utf8.substr(at, step.length));
        }
        at += step.length;
    }
    return folded;
}

bool SameName(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

}  // namespace nox::settings

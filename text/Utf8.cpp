/*
 * Converts texts between UTF-8 and UTF-16 and tests UTF-8 for validity. DecodeUtf8 holds the rules
 * for a valid sequence; the functions that read UTF-8 call it and move on by the length it
 * returns, which is at least 1, so their loops end on any input. In the other direction
 * Utf8FromUtf16 joins surrogate pairs and passes the code points to AppendUtf8, which does no
 * checking itself.
 */
#include "text/Utf8.h"

namespace nox::text {
namespace {

constexpr char32_t kLargestCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr int kContinuationBits = 6;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr std::size_t kMaxSequenceBytes = 4;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool IsSurrogate(char32_t c) { return c >= kHighSurrogateFirst && c <= kLowSurrogateLast; }
bool IsHighSurrogate(char32_t c) { return c >= kHighSurrogateFirst && c < kLowSurrogateFirst; }
bool IsLowSurrogate(char32_t c) { return c >= kLowSurrogateFirst && c <= kLowSurrogateLast; }

}  // namespace

// The lead byte's high bits give the length and its low bits the first part of the value; each
// continuation byte adds six bits. E2 82 AC goes 0x2, 0x82, 0x20AC.
Utf8Step DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;  // below it the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = kSupplementaryFirst;
    } else {
        return {};
    }
    // Must come before the loop, which would otherwise read past the end of a text cut off inside
    // a character.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            // The default step has length 1, so the caller tries again at the very next byte and
            // loses no valid character there.
            return {};
        }
        codePoint = (codePoint << kContinuationBits) | (byte & 0x3F);
    }
    // C0 80 gives 0, which is below 0x80 and so overlong; F4 90 80 80 gives 0x110000, past the
    // largest code point.
    if (codePoint < smallest || codePoint > kLargestCodePoint || IsSurrogate(codePoint)) {
        return {};
    }
    return {codePoint, length, true};
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < kSupplementaryFirst) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = DecodeUtf8(text, at);
        if (!step.valid) {
            return false;
        }
        at += step.length;
    }
    return true;
}

// Steps back over the continuation bytes at the end to the byte before them and decodes from
// there. With "a" and then E2 82, lead stops at E2, decoding fails and "a" is left. The result is
// a view into text, so it lives no longer than text's bytes.
std::string_view WholeCharacters(std::string_view text)
{
    std::size_t lead = text.size();
    while (lead > 0 && text.size() - lead < kMaxSequenceBytes
           && IsContinuation(static_cast<unsigned char>(text[lead - 1]))) {
        --lead;
    }
    // An empty text, or one made up of a few continuation bytes, has no lead byte to cut at.
    if (lead == 0) {
        return text;
    }
    --lead;  // the byte that starts the last sequence
    return DecodeUtf8(text, lead).valid ? text : text.substr(0, lead);
}

std::string Utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t high = unit - kHighSurrogateFirst;
            // The increment takes the partner, so the loop does not see it again. D83D DE00 gives
            // 0x3D and 0x200, together U+1F600.
            const char32_t low = text[++i] - kLowSurrogateFirst;
            AppendUtf8(out, kSupplementaryFirst + ((high << kSurrogateBits) | low));
        } else {
            AppendUtf8(out, IsSurrogate(unit) ? kReplacement : unit);
        }
    }
    return out;
}

std::u16string Utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = DecodeUtf8(text, at);
        // An invalid step moves on by one byte, so a broken sequence can yield several U+FFFD.
        at += step.length;
        const char32_t c = step.valid ? step.codePoint : kReplacement;
        if (c < kSupplementaryFirst) {
            out.push_back(static_cast<char16_t>(c));
            continue;
        }
        // Reverses the joining above: U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten
        // bits 0x200 give D83D DE00.
        const char32_t offset = c - kSupplementaryFirst;
        out.push_back(static_cast<char16_t>(kHighSurrogateFirst + (offset >> kSurrogateBits)));
        out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (offset & kSurrogateMask)));
    }
    return out;
}

}  // namespace nox::text

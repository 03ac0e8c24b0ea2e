/*
 * Decodes UTF-8 one step at a time and writes each code point as one UTF-16 unit, or as a
 * surrogate pair from U+10000 up.
 */
#include "window/FromUtf8.h"

#include "settings/Utf8.h"

namespace nox::window {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstBeyondBmp = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

}  // namespace

std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        const settings::Utf8Step step = settings::DecodeUtf8(text, at);
        // An invalid step must also have a length above 0, or the loop would not end.
        at += step.length;
        const char32_t c = step.valid ? step.codePoint : kReplacement;
        if (c < kFirstBeyondBmp) {
            out.push_back(static_cast<char16_t>(c));
            continue;
        }
        // U+1F600 leaves 0xF600: the upper bits, 0x3D, make 0xD83D and the low ten, 0x200, make
        // 0xDE00.
        const char32_t offset = c - kFirstBeyondBmp;
        out.push_back(static_cast<char16_t>(kHighSurrogate + (offset >> kSurrogateBits)));
        out.push_back(static_cast<char16_t>(kLowSurrogate + (offset & kSurrogateMask)));
    }
    return out;
}

}  // namespace nox::window

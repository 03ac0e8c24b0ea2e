/*
 * Decodes UTF-8 one step at a time and appends one UTF-16 unit, or a surrogate pair, for each
 * step.
 */
#include "window/Utf16FromUtf8.h"

#include "ruler/Utf8.h"

namespace nox::window {

namespace {

constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char16_t kReplacement = u'\uFFFD';

}  // namespace

std::u16string Utf16FromUtf8(std::string_view utf8)
{
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const ruler::Utf8Step step = ruler::DecodeUtf8(utf8, at);
        // An invalid step must also have a length above zero, or the loop would never end.
        at += step.length;
        if (!step.valid) {
            text.push_back(kReplacement);
        } else if (step.codePoint < kSupplementaryFirst) {
            text.push_back(static_cast<char16_t>(step.codePoint));
        } else {
            // U+1F600 leaves 0xF600 here: its top bits, 0x3D, give 0xD83D and its low ten, 0x200,
            // give 0xDE00.
            const char32_t above = step.codePoint - kSupplementaryFirst;
            text.push_back(static_cast<char16_t>(kHighSurrogateFirst + (above >> kSurrogateBits)));
            text.push_back(static_cast<char16_t>(kLowSurrogateFirst + (above & kSurrogateMask)));
        }
    }
    return text;
}

}  // namespace nox::window

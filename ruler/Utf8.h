// UTF-8, the bytes in which the program's texts leave it and arguments come
// in: one code point at a time, and whole UTF-16 texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruler {

struct Utf8Step {
    char32_t codePoint = 0;
    std::size_t length = 1;  // bytes taken; 1 for a byte that starts no valid sequence
    bool valid = false;
};

// The code point that starts at text[at] (at < text.size()). Overlong forms,
// surrogates and values past U+10FFFF are not valid.
Utf8Step DecodeUtf8(std::string_view text, std::size_t at);

// codePoint is at most U+10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint);

// A UTF-16 text in UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace ruler

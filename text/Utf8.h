// UTF-8, the bytes in which the program's texts leave it, arguments come in
// and settings are stored: one code point at a time, and whole texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nox::text {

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

bool IsValidUtf8(std::string_view text);

// text without a character cut off at its end.
std::string_view WholeCharacters(std::string_view text);

// A UTF-16 text in UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// A UTF-8 text in UTF-16; a byte that starts no valid sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace nox::text

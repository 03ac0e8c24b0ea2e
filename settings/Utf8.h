// Decoding and encoding of UTF-8, one code point at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace settings {

struct Utf8Step {
  char32_t codePoint = 0;
  std::size_t length = 1;  // bytes taken; 1 for a byte that starts no valid sequence
  bool valid = false;
};

// The code point that starts at text[at] (at < text.size()). Overlong forms,
// surrogates and values past U+10FFFF are not valid.
Utf8Step DecodeUtf8(std::string_view text, std::size_t at);

void AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view text);

// text without a character cut off at its end.
std::string_view WholeCharacters(std::string_view text);

}  // namespace settings

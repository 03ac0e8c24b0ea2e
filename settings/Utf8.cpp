/*
 * Decodes, encodes and checks UTF-8. DecodeUtf8 holds the rules for what is valid, and IsValidUtf8
 * and WholeCharacters rely on its verdict. A failed step still has length 1, so a caller that
 * advances by length cannot get stuck.
 */
#include "settings/Utf8.h"

namespace settings {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Step DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t length = 0;
  char32_t codePoint = 0;
  // The lowest code point that needs this length. It catches overlong forms: C0 80 decodes to 0,
  // which is below 0x80.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    // A continuation byte, or F8 and above, cannot start a sequence.
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return {};
    // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  if (codePoint < smallest || codePoint > kMaxCodePoint ||
      (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate)) {
    return {};
  }
  return {codePoint, length, true};
}

// codePoint is not checked: a surrogate would give three bytes that DecodeUtf8 refuses.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (!step.valid) return false;
    at += step.length;
  }
  return true;
}

std::string_view WholeCharacters(std::string_view text) {
  constexpr std::size_t kMaxSequenceBytes = 4;
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < kMaxSequenceBytes &&
         IsContinuation(static_cast<unsigned char>(text[lead - 1]))) {
    --lead;
  }
  // Empty text, or nothing but a few continuation bytes: there is no lead byte to judge, so text
  // is returned whole.
  if (lead == 0) return text;
  --lead;  // the byte that starts the last sequence
  // For "a" followed by E2 82, lead is 1, the sequence lacks its third byte, and "a" is returned.
  return DecodeUtf8(text, lead).valid ? text : text.substr(0, lead);
}

}  // namespace settings

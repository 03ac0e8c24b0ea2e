/*
 * Turns a file's bytes into UTF-8 text by looking at the byte order mark alone. HiveFileText
 * strips the mark and passes UTF-16LE on to be decoded unit by unit; other bytes are copied
 * without checking them, so validity is left to whoever reads the lines.
 */
#include "settings/HiveEncoding.h"

#include "text/Utf8.h"

namespace nox::settings {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kPastSurrogates = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kSurrogateBits = 10;
constexpr int kBitsPerByte = 8;

char32_t CodeUnitAt(std::string_view bytes, std::size_t at)
{
    // Going through unsigned char stops a byte such as 0xE9 from being sign-extended where char is
    // signed, which would set all the upper bits.
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]))
           | static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1])) << kBitsPerByte;
}

bool IsHighSurrogate(char32_t unit)
{
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit < kPastSurrogates; }

std::string Utf8FromUtf16Le(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t unit = CodeUnitAt(bytes, at);
        // A second unit needs bytes at + 2 and at + 3; checking the bound first keeps CodeUnitAt
        // inside the input.
        const bool pairs = at + 3 < bytes.size() && IsLowSurrogate(CodeUnitAt(bytes, at + 2));
        if (IsHighSurrogate(unit) && pairs) {
            const char32_t low = CodeUnitAt(bytes, at + 2);
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            text::AppendUtf8(text, kFirstSupplementary
                                       + ((unit - kFirstHighSurrogate) << kSurrogateBits)
                                       + (low - kFirstLowSurrogate));
            // Skips the low half, on top of the loop's own step of two.
            at += 2;
            continue;
        }
        text::AppendUtf8(text, unit);
    }
    if (at < bytes.size())
        text::AppendUtf8(text, kReplacement);
    return text;
}

}  // namespace

std::string HiveFileText(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LeByteOrderMark)) {
        return Utf8FromUtf16Le(bytes.substr(kUtf16LeByteOrderMark.size()));
    }
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    return std::string(bytes);
}

}  // namespace nox::settings

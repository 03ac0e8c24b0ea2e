/*
 * Turns Vietnamese UTF-16 text into its unaccented and TCVN3 forms, and TCVN3 back into Unicode,
 * one unit for one unit, so a converted text is as long as its input. One vowel table feeds two
 * lookups, each built on first use and then kept: a list sorted by Unicode value, and an array
 * indexed by TCVN3 code. Letters are matched as single precomposed units, so separate combining
 * marks find no match. On top of this, a form is picked by script, or all three are joined with
 * '@' and split again.
 */
#include "ruler/ScriptCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace nox::ruler {
namespace {

constexpr int kToneCount = 6;  // none, grave, hook, tilde, acute, dot below
constexpr char16_t kFirstNonAscii = 0x80;
constexpr int kTcvn3CodeCount = 256;
constexpr char16_t kNoLetter = u'\uFFFD';
constexpr char16_t kTcvn3SmallD = 0xAE;
constexpr char16_t kTcvn3CapitalD = 0xA7;

// One vowel of the alphabet in its six tones, small and capital, with its
// letter without marks and its TCVN3 codes. VN3 has no codes for capitals with
// a tone mark, so only the capital without one has a code of its own.
struct VowelRow {
    // Index i means the same tone in small, capital and tcvn3Small, in the order given at
    // kToneCount. Each letter has to be one UTF-16 unit, or those after it would shift.
    std::u16string_view small;
    std::u16string_view capital;
    char16_t plainSmall;
    std::array<std::uint8_t, kToneCount> tcvn3Small;
    std::uint8_t tcvn3Capital;
};

constexpr std::array<VowelRow, 12> kVowelRows{{
    {u"aàảãáạ", u"AÀẢÃÁẠ", u'a', {'a', 0xB5, 0xB6, 0xB7, 0xB8, 0xB9}, 'A'},
    {u"ăằẳẵắặ", u"ĂẰẲẴẮẶ", u'a', {0xA8, 0xBB, 0xBC, 0xBD, 0xBE, 0xC6}, 0xA1},
    {u"âầẩẫấậ", u"ÂẦẨẪẤẬ", u'a', {0xA9, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB}, 0xA2},
    {u"eèẻẽéẹ", u"EÈẺẼÉẸ", u'e', {'e', 0xCC, 0xCE, 0xCF, 0xD0, 0xD1}, 'E'},
    {u"êềểễếệ", u"ÊỀỂỄẾỆ", u'e', {0xAA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6}, 0xA3},
    {u"iìỉĩíị", u"IÌỈĨÍỊ", u'i', {'i', 0xD7, 0xD8, 0xDC, 0xDD, 0xDE}, 'I'},
    {u"oòỏõóọ", u"OÒỎÕÓỌ", u'o', {'o', 0xDF, 0xE1, 0xE2, 0xE3, 0xE4}, 'O'},
    {u"ôồổỗốộ", u"ÔỒỔỖỐỘ", u'o', {0xAB, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9}, 0xA4},
    {u"ơờởỡớợ", u"ƠỜỞỠỚỢ", u'o', {0xAC, 0xEA, 0xEB, 0xEC, 0xED, 0xEE}, 0xA5},
    {u"uùủũúụ", u"UÙỦŨÚỤ", u'u', {'u', 0xEF, 0xF1, 0xF2, 0xF3, 0xF4}, 'U'},
    {u"ưừửữứự", u"ƯỪỬỮỨỰ", u'u', {0xAD, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9}, 0xA6},
    {u"yỳỷỹýỵ", u"YỲỶỸÝỴ", u'y', {'y', 0xFA, 0xFB, 0xFC, 0xFD, 0xFE}, 'Y'},
}};

struct Letter {
    char16_t unicode;
    char16_t plain;
    char16_t tcvn3;
};

constexpr char16_t CapitalOf(char16_t plainSmall) { return plainSmall - u'a' + u'A'; }

// The non-ASCII letters, sorted by their Unicode value.
const std::vector<Letter>& Letters()
{
    static const std::vector<Letter> letters = [] {
        // These two take no tones and fit no vowel row, so they are entered by hand here and again
        // in Tcvn3Decoding.
        std::vector<Letter> all{{u'đ', u'd', kTcvn3SmallD}, {u'Đ', u'D', kTcvn3CapitalD}};
        for (const VowelRow& row : kVowelRows) {
            for (int tone = 0; tone < kToneCount; ++tone) {
                // VN3 writes a capital with a tone mark as its small letter.
                const bool capitalHasCode = tone == 0;
                all.push_back({row.small[tone], row.plainSmall, row.tcvn3Small[tone]});
                // Ấ, tone 4 of the â row, gets plain A and 0xCA, the code of ấ; Â, tone 0, gets A
                // and its own 0xA2.
                all.push_back({row.capital[tone], CapitalOf(row.plainSmall),
                               capitalHasCode ? row.tcvn3Capital : row.tcvn3Small[tone]});
            }
        }
        // Six rows start with an ASCII vowel; those twelve entries map to themselves and are
        // dropped, which leaves 134 of 146.
        std::erase_if(all, [](const Letter& letter) { return letter.unicode < kFirstNonAscii; });
        std::ranges::sort(all, {}, &Letter::unicode);
        return all;
    }();
    return letters;
}

const Letter* FindLetter(char16_t unicode)
{
    const std::vector<Letter>& letters = Letters();
    const auto found = std::ranges::lower_bound(letters, unicode, {}, &Letter::unicode);
    // lower_bound may stop at the next higher letter, so equality is checked. The pointer stays
    // valid because the list is not changed once built.
    return found != letters.end() && found->unicode == unicode ? &*found : nullptr;
}

// The Unicode letter of every TCVN3 code: ASCII, the small letters and the
// capitals without a tone mark.
const std::array<char16_t, kTcvn3CodeCount>& Tcvn3Decoding()
{
    static const std::array<char16_t, kTcvn3CodeCount> decoding = [] {
        std::array<char16_t, kTcvn3CodeCount> codes{};
        // Codes that nothing below fills in, such as 0x80, read as U+FFFD.
        codes.fill(kNoLetter);
        for (char16_t code = 0; code < kFirstNonAscii; ++code) {
            codes[code] = code;
        }
        for (const VowelRow& row : kVowelRows) {
            for (int tone = 0; tone < kToneCount; ++tone) {
                // Capitals with a tone mark are not entered, so Ấ, written as 0xCA, comes back as
                // ấ.
                codes[row.tcvn3Small[tone]] = row.small[tone];
            }
            codes[row.tcvn3Capital] = row.capital[0];
        }
        codes[kTcvn3SmallD] = u'đ';
        codes[kTcvn3CapitalD] = u'Đ';
        return codes;
    }();
    return decoding;
}

template <typename Convert> std::u16string EachCharacter(std::u16string_view text, Convert convert)
{
    std::u16string result(text.size(), u'\0');
    std::ranges::transform(text, result.begin(), convert);
    return result;
}

}  // namespace

std::u16string WithoutAccents(std::u16string_view unicode)
{
    return EachCharacter(unicode, [](char16_t c) {
        const Letter* letter = FindLetter(c);
        return letter != nullptr ? letter->plain : c;
    });
}

std::u16string ToTcvn3(std::u16string_view unicode)
{
    return EachCharacter(unicode, [](char16_t c) {
        if (c < kFirstNonAscii) {
            return c;
        }
        const Letter* letter = FindLetter(c);
        // Each half of a surrogate pair is looked up alone, so such a character becomes two
        // question marks.
        return letter != nullptr ? letter->tcvn3 : u'?';
    });
}

std::u16string FromTcvn3(std::u16string_view tcvn3)
{
    return EachCharacter(tcvn3, [](char16_t code) {
        return code < kTcvn3CodeCount ? Tcvn3Decoding()[code] : kNoLetter;
    });
}

std::u16string InScript(std::u16string_view unicode, ScriptIndex script)
{
    switch (script) {
    case kNoAccents:
        return WithoutAccents(unicode);
    case kUnicode:
        return std::u16string(unicode);
    case kTcvn3:
        return ToTcvn3(unicode);
    default:
        return {};
    }
}

std::u16string ThreeFormText(std::u16string_view unicode)
{
    // Both conversions leave '@' as it is, so the pieces line up with ScriptIndex only if unicode
    // itself has none.
    return WithoutAccents(unicode) + u'@' + std::u16string(unicode) + u'@' + ToTcvn3(unicode);
}

std::u16string FormOf(std::u16string_view threeForm, ScriptIndex script)
{
    // A negative index would skip the loop and return the first piece.
    if (script < 0) {
        return {};
    }
    std::size_t start = 0;
    for (ScriptIndex i = 0; i < script; ++i) {
        const std::size_t at = threeForm.find(u'@', start);
        if (at == std::u16string_view::npos) {
            return {};
        }
        start = at + 1;
    }
    // In "an@ăn@¨n", script 1 starts at 3 and the next '@' is at 5, so two units are taken. For
    // the last piece find gives npos, and substr cuts the huge length at the end of the text.
    return std::u16string(threeForm.substr(start, threeForm.find(u'@', start) - start));
}

}  // namespace nox::ruler

/*
 * Checks ToTcvn3 and the ready-made TCVN3 tables against the C library's own converter. The
 * fixture opens one converter per test, and its Iconv helper turns UTF-16 text into a string with
 * one output byte per element, the form in which ToTcvn3's result can be compared directly. The
 * tests go from single letters on which both must agree, through capitals on which they must
 * differ, to whole tables.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "ruler/PalaceTables.h"
#include "ruler/ScriptCodec.h"
#include "tests/ruler/Alphabet.h"

namespace nox::ruler {
namespace {

using test::kAlphabet;
using test::kToneFreeCapitals;
using test::MarkedLetters;

// glibc's TCVN5712-1 is the VN1 form of the standard, which agrees with VN3
// on every small letter and every capital without a tone mark.
class Tcvn3AgainstIconv : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The arguments are target first, then source. Naming the byte order means that the input
        // needs no byte order mark.
        converter = iconv_open("TCVN5712-1", "UTF-16LE");
        ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp fails, and then there is nothing to
        // close.
        if (converter != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(converter);
        }
    }

    std::u16string Iconv(std::u16string_view text)
    {
        std::string input;
        for (char16_t c : text) {
            // Low byte first, as UTF-16LE demands, whatever the byte order of the machine.
            input += static_cast<char>(c & 0xFF);
            input += static_cast<char>(c >> 8);
        }
        // Four output bytes for every UTF-16 unit, so the conversion does not stop for lack of
        // room.
        std::string output(input.size() * 2, '\0');
        char* in = input.data();
        char* out = output.data();
        std::size_t inLeft = input.size();
        std::size_t outLeft = output.size();
        // Puts the shared converter back into its initial state, so an earlier call cannot affect
        // this one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<std::size_t>(-1));
        // A call without input writes out what the converter still holds back.
        EXPECT_NE(iconv(converter, nullptr, nullptr, &out, &outLeft), static_cast<std::size_t>(-1));
        std::u16string codes;
        for (const char* c = output.data(); c != out; ++c) {
            // Without the step through unsigned char, a byte such as 0xB5 could be sign-extended
            // to 0xFFB5.
            codes += static_cast<char16_t>(static_cast<unsigned char>(*c));
        }
        return codes;
    }

    iconv_t converter = reinterpret_cast<iconv_t>(-1);
};

TEST_F(Tcvn3AgainstIconv, AgreesOnSmallLettersAndToneFreeCapitals)
{
    std::u16string letters = kToneFreeCapitals;
    for (const MarkedLetters& marked : kAlphabet) {
        letters += marked.small;
    }
    for (char16_t letter : letters) {
        const std::u16string one(1, letter);
        EXPECT_EQ(ToTcvn3(one), Iconv(one)) << static_cast<int>(letter);
    }
}

TEST_F(Tcvn3AgainstIconv, WritesToneCapitalsAsTheirSmallLetters)
{
    for (const MarkedLetters& marked : kAlphabet) {
        for (std::size_t i = 0; i < marked.capital.size(); ++i) {
            const std::u16string capital(1, marked.capital[i]);
            // On these capitals both forms agree, so the inequality below would fail.
            if (kToneFreeCapitals.find(capital[0]) != std::u16string::npos) {
                continue;
            }
            EXPECT_EQ(ToTcvn3(capital), ToTcvn3(std::u16string(1, marked.small[i])));
            EXPECT_NE(ToTcvn3(capital), Iconv(capital));
        }
    }
}

// Over all tables the only place where VN3 and VN1 differ is "Án thành".
TEST_F(Tcvn3AgainstIconv, DiffersOnTheTablesOnlyAtAnThanh)
{
    for (double rulerLength : {522.0, 429.0, 388.0}) {
        const std::u16string_view unicode = UnicodePalaceTable(rulerLength);
        const std::u16string vn1 = Iconv(unicode);
        const std::u16string& vn3 = PalaceTable(rulerLength, kTcvn3);
        ASSERT_EQ(vn1.size(), vn3.size());
        std::vector<std::size_t> differences;
        for (std::size_t i = 0; i < vn3.size(); ++i) {
            if (vn1[i] != vn3[i]) {
                differences.push_back(i);
            }
        }
        const std::size_t anThanh = unicode.find(u"Án thành");
        // The index found in the Unicode text is used for the converted text too, which works
        // because a character becomes one code. The phrase is expected to matter at 522 alone.
        const std::vector<std::size_t> expected =
            rulerLength == 522 ? std::vector<std::size_t>{anThanh} : std::vector<std::size_t>{};
        EXPECT_EQ(differences, expected) << rulerLength;
    }
}

}  // namespace
}  // namespace nox::ruler

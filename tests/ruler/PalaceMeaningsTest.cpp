/*
 * Checks that the meanings of palaces and sub-divisions line up with the palace tables, which hold
 * the names. PalaceMeaning and SubdivisionMeaning are asked by ruler length, index and script, and
 * the texts are held to one rule: the no-accent and TCVN3 forms have to match the Unicode one. A
 * sub-division without a meaning must be listed in kWithoutReading, so a gap in the texts cannot
 * pass unnoticed. Indices outside the tables give an empty text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceMeanings.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"

namespace nox::ruler {
namespace {

bool IsAscii(const std::u16string& text)
{
    return std::ranges::all_of(text, [](char16_t c) { return c < 0x80; });
}

// Each form is complete: the no-accent one plain ASCII, the TCVN3 one read
// back as the Unicode master.
void ExpectInEveryScript(const std::u16string& unicode, const std::u16string& noAccents,
                         const std::u16string& tcvn3)
{
    EXPECT_FALSE(unicode.empty());
    EXPECT_TRUE(IsAscii(noAccents));
    EXPECT_EQ(noAccents, WithoutAccents(unicode));
    // TCVN3 has no capitals with tone marks, so a text holding one, such as Án, would read back
    // with a small letter and fail here. Meanings and notes have to be worded without them.
    EXPECT_EQ(FromTcvn3(tcvn3), unicode);
}

// The sub-divisions that sources give no agreed reading (ruler, palace, sub-division).
const std::set<std::tuple<double, int, int>> kWithoutReading{
    {522, 1, 0}, {522, 1, 1}, {522, 2, 0}, {522, 2, 1}, {522, 2, 4},
    {522, 4, 0}, {522, 6, 2}, {522, 6, 4}, {429, 2, 0},
};

TEST(PalaceMeanings, EveryPlaceOfThePalaceTablesHasItsMeaningInThreeScripts)
{
    for (const RulerKind& kind : kRulerKinds) {
        // Without this count, a table with more palaces than the kind says would be checked only
        // in part.
        ASSERT_EQ(static_cast<int>(PalaceRecords(kind.length, kUnicode).size()), kind.palaces);
        for (int palace = 0; palace < kind.palaces; ++palace) {
            SCOPED_TRACE(::testing::Message() << kind.length << " ruler, palace " << palace);
            ExpectInEveryScript(PalaceMeaning(kind.length, palace, kUnicode),
                                PalaceMeaning(kind.length, palace, kNoAccents),
                                PalaceMeaning(kind.length, palace, kTcvn3));
            const auto& fields = PalaceFields(kind.length, kUnicode, palace);
            // Runs over the names the table really has, stopping at the first empty one, so a name
            // added to the table needs a meaning or an entry in kWithoutReading.
            for (int sub = 0; !SubdivisionName(fields, sub).empty(); ++sub) {
                SCOPED_TRACE(::testing::Message() << "sub-division " << sub);
                const std::u16string& unicode =
                    SubdivisionMeaning(kind.length, palace, sub, kUnicode);
                if (kWithoutReading.contains({kind.length, palace, sub})) {
                    EXPECT_TRUE(unicode.empty());
                    EXPECT_TRUE(SubdivisionMeaning(kind.length, palace, sub, kTcvn3).empty());
                    // Goes on to the next one, because the check below rejects an empty text.
                    continue;
                }
                ExpectInEveryScript(unicode,
                                    SubdivisionMeaning(kind.length, palace, sub, kNoAccents),
                                    SubdivisionMeaning(kind.length, palace, sub, kTcvn3));
            }
            // Nothing past the table's sub-divisions.
            EXPECT_TRUE(
                SubdivisionMeaning(kind.length, palace, kind.subdivisions, kUnicode).empty());
        }
    }
}

TEST(PalaceMeanings, AttachToTheTablePositions)
{
    // 42.9's palace 7 is spelt "Bàn" and 38.8's palace 6 "Từ" in the tables;
    // their meanings are those of Bản (root) and Tử (death).
    EXPECT_EQ(PalaceName(PalaceFields(429, kUnicode, 7)), u"Bàn");
    EXPECT_EQ(PalaceMeaning(429, 7, kUnicode), u"Vững gốc vững nền");
    EXPECT_EQ(PalaceName(PalaceFields(388, kUnicode, 6)), u"Từ");
    EXPECT_EQ(PalaceMeaning(388, 6, kUnicode), u"Chết chóc");
    EXPECT_EQ(PalaceMeaning(388, 6, kNoAccents), u"Chet choc");
    // "Bào Khố" is Bảo khố, a treasure store.
    EXPECT_EQ(SubdivisionName(PalaceFields(429, kUnicode, 0), 1), u"Bào Khố");
    EXPECT_EQ(SubdivisionMeaning(429, 0, 1, kUnicode), u"Có kho của quý");
    EXPECT_EQ(SubdivisionMeaning(522, 7, 4, kUnicode),
              PalaceMeaning(522, 0, kUnicode));  // Quý nhân
}

// The rulers differ in size: 522 has palaces 0 to 7, so 8 is the first one past the end, while 388
// has ten and 9 is its last. In the same way 4 is a sub-division of 522 but not of 388, which
// stops at 3. kScriptCount is the first script index out of range.
TEST(PalaceMeanings, NothingOutsideTheTables)
{
    EXPECT_TRUE(PalaceMeaning(500, 0, kUnicode).empty());
    EXPECT_TRUE(PalaceMeaning(522, -1, kUnicode).empty());
    EXPECT_TRUE(PalaceMeaning(522, 8, kUnicode).empty());
    EXPECT_FALSE(PalaceMeaning(388, 9, kUnicode).empty());
    EXPECT_TRUE(PalaceMeaning(522, 0, kScriptCount).empty());
    EXPECT_TRUE(SubdivisionMeaning(522, 0, -1, kUnicode).empty());
    EXPECT_TRUE(SubdivisionMeaning(388, 0, 4, kUnicode).empty());
    EXPECT_TRUE(TraditionNote(-1).empty());
}

TEST(TraditionNote, SaysTheReadingsAreTraditionInThreeScripts)
{
    EXPECT_EQ(TraditionNote(kUnicode),
              u"Cát hung theo thước Lỗ Ban là tín ngưỡng dân gian, không phải tính toán kỹ thuật.");
    EXPECT_EQ(TraditionNote(kNoAccents),
              u"Cat hung theo thuoc Lo Ban la tin nguong dan gian, khong phai tinh toan ky thuat.");
    ExpectInEveryScript(TraditionNote(kUnicode), TraditionNote(kNoAccents), TraditionNote(kTcvn3));
}

}  // namespace
}  // namespace nox::ruler

/*
 * Checks the functions that pick the verdict, the palace name and the sub-division names out of a
 * record split into fields. The fields come from PalaceFields, or are built by hand where a record
 * has to be too short. The last test walks every ruler, script and palace, so it holds the tables
 * to the sub-division counts in kRulerKinds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace nox::ruler {
namespace {

struct VerdictCase {
    std::u16string verdict;
    bool good;
};

TEST(IsGoodVerdict, OnlyTheExactCapitalTIsGood)
{
    const VerdictCase cases[] = {
        {u"T", true},   {u"X", false},  {u"t", false},  {u"", false},
        {u"TT", false}, {u" T", false}, {u"T ", false}, {u"\uFF34", false},  // full-width T
    };
    for (const VerdictCase& c : cases) {
        EXPECT_EQ(IsGoodVerdict(c.verdict), c.good) << testing::PrintToString(c.verdict);
    }
}

// 52.2 cm ruler, palace 4.
TEST(PalaceFieldsOf, ReadTheirPlaceInTheRecord)
{
    const std::vector<std::u16string>& fields = PalaceFields(522, kUnicode, 4);
    EXPECT_EQ(Verdict(fields), u"T");
    EXPECT_EQ(PalaceName(fields), u"Nhân lộc");
    EXPECT_EQ(SubdivisionName(fields, 0), u"Trí tồn");
    EXPECT_EQ(SubdivisionName(fields, 4), u"Văn chương");
}

TEST(PalaceFieldsOf, AreEmptyWhereTheRecordHasNoSuchField)
{
    const std::vector<std::u16string> none;
    const std::vector<std::u16string> verdictOnly{u"T"};
    EXPECT_EQ(Verdict(none), u"");
    EXPECT_EQ(PalaceName(verdictOnly), u"");
    EXPECT_EQ(SubdivisionName(verdictOnly, 0), u"");
    const std::vector<std::u16string>& fields = PalaceFields(522, kUnicode, 4);
    // Sub-division 0 is field 2, after the verdict and the name. With -1 that offset would land on
    // the palace name, and with INT_MAX the sum would overflow, so the index has to be checked
    // before it is used; 5 is the first one past this ruler's 0 to 4.
    for (const int subdivision : {-1, 5, INT_MAX, INT_MIN}) {
        EXPECT_EQ(SubdivisionName(fields, subdivision), u"") << subdivision;
    }
}

// Every palace of every ruler names each of its kind's sub-divisions, in every
// script, and none past them.
TEST(PalaceFieldsOf, NameEverySubdivisionOfTheKind)
{
    for (const RulerKind& kind : kRulerKinds) {
        for (ScriptIndex script = 0; script < kScriptCount; ++script) {
            for (int palace = 0; palace < kind.palaces; ++palace) {
                SCOPED_TRACE(testing::Message()
                             << kind.length << " script " << script << " palace " << palace);
                const std::vector<std::u16string>& fields =
                    PalaceFields(kind.length, script, palace);
                EXPECT_FALSE(PalaceName(fields).empty());
                for (int subdivision = 0; subdivision < kind.subdivisions; ++subdivision) {
                    EXPECT_FALSE(SubdivisionName(fields, subdivision).empty()) << subdivision;
                }
                // The first index past the kind's last sub-division, 4 for a ruler with four.
                EXPECT_TRUE(SubdivisionName(fields, kind.subdivisions).empty());
            }
        }
    }
}

}  // namespace
}  // namespace nox::ruler

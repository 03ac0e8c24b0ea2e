/*
 * Checks which folder entries IsTwinName takes for temporary twins of a given file, and that
 * NewTwinName makes names it accepts. Two forms count: a hidden name independent of the file, and
 * an older one that starts with the file's name.
 */
#include "files/Twins.h"

#include <gtest/gtest.h>

#include <string>

namespace nox::files {
namespace {

struct NameCase {
    const char* entry;
    const char* file;
    bool twin;
};

class TwinNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(TwinNameTest, OnlyThisProgramsTwinsAreTwins)
{
    EXPECT_EQ(IsTwinName(GetParam().entry, GetParam().file), GetParam().twin) << GetParam().entry;
}

// The near misses each break one rule: a capital F, 15 or 17 digits instead of 16, an added
// extension, no number, a letter after the number, another file's name.
INSTANTIATE_TEST_SUITE_P(
    Names, TwinNameTest,
    testing::Values(NameCase{".nox-0123456789abcdef.tmp", "sheet.noxsheet", true},
                    NameCase{".nox-0123456789abcdeF.tmp", "sheet.noxsheet", false},
                    NameCase{".nox-0123456789abcde.tmp", "sheet.noxsheet", false},
                    NameCase{".nox-0123456789abcdef0.tmp", "sheet.noxsheet", false},
                    NameCase{".nox-0123456789abcdef.tmp.pdf", "sheet.noxsheet", false},
                    NameCase{"sheet.noxsheet.nox-tmp-123", "sheet.noxsheet", true},
                    NameCase{"sheet.noxsheet.nox-tmp-", "sheet.noxsheet", false},
                    NameCase{"sheet.noxsheet.nox-tmp-12a", "sheet.noxsheet", false},
                    NameCase{"other.noxsheet.nox-tmp-123", "sheet.noxsheet", false},
                    NameCase{"sheet.noxsheet", "sheet.noxsheet", false},
                    NameCase{"notes.tmp", "sheet.noxsheet", false}));

TEST(TwinTest, ANewTwinsNameIsShortAndATwinsName)
{
    const std::string first = NewTwinName();
    EXPECT_TRUE(IsTwinName(first, "x"));
    // The form ".nox-", 16 digits and ".tmp" takes 25 characters, however long the file's name.
    EXPECT_LE(first.size(), 32u);
    EXPECT_NE(NewTwinName(), first);
}

}  // namespace
}  // namespace nox::files

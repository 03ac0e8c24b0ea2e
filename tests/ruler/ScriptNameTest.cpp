/*
 * Feeds pairs of names to ScriptNamed and compares the result with the expected ScriptIndex, or
 * with nullopt where the name must not be known. Each table row becomes one run of the single test
 * body, so a new case needs just a new row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "ruler/ScriptName.h"

namespace nox::ruler {
namespace {

struct NameCase {
    std::string_view name;
    // The word that the caller uses for no accents: "plain" gives kNoAccents when this is "plain"
    // too, and nullopt when this is "no-accents".
    std::string_view noAccentsName;
    std::optional<ScriptIndex> script;
};

class ScriptNamedTest : public testing::TestWithParam<NameCase> {};

TEST_P(ScriptNamedTest, KnowsTheThreeNamesOnly)
{
    EXPECT_EQ(ScriptNamed(GetParam().name, GetParam().noAccentsName), GetParam().script);
}

// The capitalised rows pin matching by exact case, and "tcvn" pins that a mere beginning of a name
// is not enough.
INSTANTIATE_TEST_SUITE_P(Names, ScriptNamedTest,
                         testing::Values(NameCase{"no-accents", "no-accents", kNoAccents},
                                         NameCase{"plain", "plain", kNoAccents},
                                         NameCase{"unicode", "plain", kUnicode},
                                         NameCase{"tcvn3", "no-accents", kTcvn3},
                                         // Each program's word for no accents is its own only.
                                         NameCase{"plain", "no-accents", std::nullopt},
                                         NameCase{"no-accents", "plain", std::nullopt},
                                         NameCase{"Unicode", "plain", std::nullopt},
                                         NameCase{"TCVN3", "plain", std::nullopt},
                                         NameCase{"", "plain", std::nullopt},
                                         NameCase{"tcvn", "plain", std::nullopt}));

}  // namespace
}  // namespace nox::ruler

/*
 * Checks that ScriptNamed turns four exact lower-case words into three scripts and finds nothing
 * for a capitalised, shortened or empty name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "ruler/ScriptName.h"

namespace nox::ruler {
namespace {

struct NameCase {
    std::string_view name;
    // nullopt marks a name that has to be refused, which differs from kNoAccents, a script with
    // two names of its own.
    std::optional<ScriptIndex> script;
};

class ScriptNamedTest : public testing::TestWithParam<NameCase> {};

TEST_P(ScriptNamedTest, KnowsTheFourWordsOnly)
{
    EXPECT_EQ(ScriptNamed(GetParam().name), GetParam().script);
}

// Both programs' words for the script without accents are understood by both.
INSTANTIATE_TEST_SUITE_P(
    Names, ScriptNamedTest,
    testing::Values(NameCase{"no-accents", kNoAccents}, NameCase{"plain", kNoAccents},
                    NameCase{"unicode", kUnicode}, NameCase{"tcvn3", kTcvn3},
                    NameCase{"Plain", std::nullopt}, NameCase{"no-accent", std::nullopt},
                    NameCase{"Unicode", std::nullopt}, NameCase{"TCVN3", std::nullopt},
                    NameCase{"", std::nullopt}, NameCase{"tcvn", std::nullopt}));

}  // namespace
}  // namespace nox::ruler

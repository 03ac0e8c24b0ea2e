#include "window/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace nox::window {
namespace {

struct Case {
    std::string_view json;
    std::size_t depth;  // the deepest nesting in it
};

// Brackets in strings do not count, escaped quotes do not end a string, and
// an escaped backslash does not escape the quote after it.
constexpr Case kCases[] = {
    {"", 0},
    {"7", 0},
    {"\"[[[\"", 0},
    {"[]", 1},
    {"{}", 1},
    {"[1,[2,[3]],[4]]", 3},
    {R"({"a":[{"b":[]}],"c":{}})", 4},
    {R"(["[", "{[", "]]]]"])", 1},
    {R"(["\"[[", []])", 2},
    {R"(["\\", [[]]])", 3},
    {R"(["\\\"[", [[]]])", 3},
    {"[]]]]][[", 2},  // not JSON: closings past the start count for nothing
};

TEST(NestsDeeperThan, CountsTheBracketsOutsideStrings)
{
    for (const Case& c : kCases) {
        EXPECT_TRUE(c.depth == 0 || NestsDeeperThan(c.json, c.depth - 1)) << c.json;
        EXPECT_FALSE(NestsDeeperThan(c.json, c.depth)) << c.json;
    }
}

TEST(NestsDeeperThan, FourMebibytesOfOpeningsArePastTheBound)
{
    const std::string deep = std::string(4 * 1024 * 1024, '[');
    EXPECT_TRUE(NestsDeeperThan(deep, 64));
    EXPECT_FALSE(NestsDeeperThan(std::string(64, '[') + std::string(64, ']'), 64));
}

}  // namespace
}  // namespace nox::window

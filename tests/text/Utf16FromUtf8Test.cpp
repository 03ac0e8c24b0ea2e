#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace nox::text {
namespace {

struct Case {
    std::string utf8;
    std::u16string utf16;
};

TEST(Utf16FromUtf8, DecodesEveryLengthAndReplacesWhatIsNotUtf8)
{
    const Case cases[] = {
        {"https://nox.example.org/", u"https://nox.example.org/"},
        {"th\xC6\xB0\xE1\xBB\x9B"
         "c",
         u"thước"},
        {"\xF0\x9F\x93\x8F", u"\U0001F4CF"},  // a surrogate pair
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xE1\xBB", u"\uFFFD\uFFFD"},  // cut short: each byte on its own
        {"\xC0\xAF", u"\uFFFD\uFFFD"},  // an overlong "/"
        {"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
}

}  // namespace
}  // namespace nox::text

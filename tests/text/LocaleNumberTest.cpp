#include "text/LocaleNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace nox::text {
namespace {

struct Case {
    std::u16string text;
    std::optional<double> point;  // with the decimal mark '.' (and groups ',')
    std::optional<double> comma;  // with ',' (and groups '.')
};

// What QLocale::toDouble gives for these texts in English and in German (the
// Qt shell's test of this reader compares the two on many more).
TEST(LocaleNumber, ReadsAsTheLocaleWritesNumbers)
{
    const std::optional<double> no;
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {u"81", 81, 81},
        {u"81.5", 81.5, no},
        {u"81,5", no, 81.5},
        {u"1,234", 1234, 1.234},
        {u"1.234", 1.234, 1234},
        {u"1,234.5", 1234.5, no},
        {u"1.234,5", no, 1234.5},
        {u"12,34", no, 12.34},
        {u"1,2345", no, 1.2345},
        {u",123", no, 0.123},
        {u"1,000,000", 1000000, no},
        {u"1234,567", no, 1234.567},
        {u"00,000", 0, 0},
        {u"1,23e5", no, 123000},
        {u"1,234e5", 123400000, 123400},
        {u"+5", 5, 5},
        {u"-5", -5, -5},
        {u"\u22125", -5, -5},
        {u"1e\u22125", 1e-5, 1e-5},
        {u"+-5", no, no},
        {u"--5", no, no},
        {u"5-", no, no},
        {u" 5 ", 5, 5},
        {u"\u00A05\u3000", 5, 5},
        {u"\u200B5", no, no},
        {u"5 0", no, no},
        {u"1 000", no, no},
        {u"1E5", 1e5, 1e5},
        {u"1e+5", 1e5, 1e5},
        {u"1e", no, no},
        {u"e5", no, no},
        {u".5", 0.5, no},
        {u"5.", 5, no},
        {u".", no, no},
        {u"", no, no},
        {u"   ", no, no},
        {u"-", no, no},
        {u"0x10", no, no},
        {u"\uFF15", no, no},  // a fullwidth 5
        {u"1e-310", 1e-310, 1e-310},
        {u"1e400", no, no},
        {u"1e-400", no, no},
        {u"0e-400", 0, 0},
        {u"1.7976931348623157e308", 1.7976931348623157e308, no},
        {u"1.7976931348623159e308", no, no},
        {u"inf", inf, inf},
        {u"-INF", -inf, -inf},
        {u"\u2212inf", -inf, -inf},
        {u"infinity", no, no},
        {u"-nan", no, no},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLocaleNumber(c.text, u'.'), c.point)
            << std::string(c.text.begin(), c.text.end()) << " with '.'";
        EXPECT_EQ(ParseLocaleNumber(c.text, u','), c.comma)
            << std::string(c.text.begin(), c.text.end()) << " with ','";
    }
}

TEST(LocaleNumber, NotANumberInAnyCase)
{
    for (const std::u16string text : {u"nan", u"NaN", u"nAN"}) {
        const std::optional<double> value = ParseLocaleNumber(text, u'.');
        ASSERT_TRUE(value.has_value());
        EXPECT_TRUE(std::isnan(*value));
    }
}

}  // namespace
}  // namespace nox::text

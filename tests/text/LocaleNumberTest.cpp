#include "text/LocaleNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace nox::text {
namespace {

// The locales' own decimal marks: C and English, Vietnamese and German, and
// Arabic, whose mark is neither '.' nor ','.
constexpr char16_t kLocaleMarks[] = {u'.', u',', u'\u066B'};

struct Case {
    std::u16string text;
    NumberProblem problem;
    double value = 0;  // when there is no problem
};

std::string Shown(const std::u16string& text, char16_t mark)
{
    std::string shown(text.begin(), text.end());
    return "\"" + shown + "\" with the locale's mark U+" + std::to_string(int(mark));
}

// The same reading in every locale: one '.' or ',' is the decimal mark.
TEST(LocaleNumber, OneMarkOfEitherKindIsTheDecimalMarkInEveryLocale)
{
    constexpr NumberProblem kNone = NumberProblem::kNone;
    constexpr NumberProblem kGroups = NumberProblem::kGroupSeparators;
    constexpr NumberProblem kTwo = NumberProblem::kTwoMarks;
    constexpr NumberProblem kNo = NumberProblem::kNotANumber;
    constexpr NumberProblem kEmpty = NumberProblem::kEmpty;
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {u"81", kNone, 81},
        {u"810,5", kNone, 810.5},
        {u"810.5", kNone, 810.5},
        {u"2120.5", kNone, 2120.5},
        {u"2120,5", kNone, 2120.5},
        {u"1,234", kNone, 1.234},  // never a thousand and more
        {u"1.234", kNone, 1.234},
        {u",5", kNone, 0.5},
        {u".5", kNone, 0.5},
        {u"5.", kNone, 5},
        {u"5,", kNone, 5},
        {u"00,000", kNone, 0},
        {u"1,5e3", kNone, 1500},
        {u"1.5E-3", kNone, 0.0015},
        {u"1e+5", kNone, 1e5},
        // Groups of thousands, of either kind or both.
        {u"1.234,5", kGroups},
        {u"1,234.5", kGroups},
        {u"1,000,000", kGroups},
        {u"1.000.000", kGroups},
        {u"1.234.567,89", kGroups},
        {u"1 234", kGroups},
        {u"1 234,5", kGroups},
        {u"12\u00A0345.5", kGroups},
        {u"1\u202F234", kGroups},
        {u"1'234.5", kGroups},
        {u"1\u2019234", kGroups},
        {u"-1.234,5", kGroups},
        // Two marks that group nothing.
        {u"8.10.5", kTwo},
        {u"8,10,5", kTwo},
        {u"810.,5", kTwo},
        {u"1234.567,8", kTwo},
        {u"1,2.3", kTwo},
        {u"..5", kTwo},
        {u"1.2345.6", kTwo},
        // Spaces around a number are no part of it; inside one they are.
        {u" 810,5 ", kNone, 810.5},
        {u"\t810.5\u3000", kNone, 810.5},
        {u"5 0", kNo},
        {u"1 2345", kNo},
        {u"1 ,5", kNo},
        {u" 1234 ", kNone, 1234},
        // Signs.
        {u"+5", kNone, 5},
        {u"-5,5", kNone, -5.5},
        {u"\u22125.5", kNone, -5.5},
        {u"1e\u22125", kNone, 1e-5},
        {u"+-5", kNo},
        {u"--5", kNo},
        {u"5-", kNo},
        {u"- 5", kNo},
        // Empty, and no number.
        {u"", kEmpty},
        {u"   ", kEmpty},
        {u"\u00A0", kEmpty},
        {u"-", kNo},
        {u".", kNo},
        {u",", kNo},
        {u"..", kNo},
        {u"abc", kNo},
        {u"1e", kNo},
        {u"e5", kNo},
        {u"0x10", kNo},
        {u"\uFF15", kNo},  // a fullwidth 5
        {u"\u200B5", kNo},
        {u"1e5,5", kNo},
        {u"1,2x.3", kNo},
        {u"1e400", kNo},
        {u"1e-400", kNo},
        {u"1.7976931348623157e308", kNone, 1.7976931348623157e308},
        {u"inf", kNone, inf},
        {u"-INF", kNone, -inf},
        {u"infinity", kNo},
        {u"inf.", kNo},
    };
    for (const char16_t mark : kLocaleMarks) {
        for (const Case& c : cases) {
            const NumberReading reading = ReadNumber(c.text, mark);
            EXPECT_EQ(reading.problem, c.problem) << Shown(c.text, mark);
            if (c.problem == NumberProblem::kNone) {
                EXPECT_EQ(reading.value, c.value) << Shown(c.text, mark);
                EXPECT_EQ(ParseLocaleNumber(c.text, mark), c.value) << Shown(c.text, mark);
            } else {
                EXPECT_EQ(ParseLocaleNumber(c.text, mark), std::nullopt) << Shown(c.text, mark);
            }
        }
    }
}

// A locale whose mark is neither '.' nor ',' has its own mark read as well.
TEST(LocaleNumber, TheLocalesOwnMarkToo)
{
    EXPECT_EQ(ReadNumber(u"810\u066B5", u'\u066B').value, 810.5);
    EXPECT_EQ(ReadNumber(u"810\u066B5", u'\u066B').problem, NumberProblem::kNone);
    EXPECT_EQ(ReadNumber(u"1.234\u066B5", u'\u066B').problem, NumberProblem::kGroupSeparators);
    EXPECT_EQ(ReadNumber(u"8\u066B10\u066B5", u'\u066B').problem, NumberProblem::kTwoMarks);
    EXPECT_EQ(ReadNumber(u"810\u066B5", u'.').problem, NumberProblem::kNotANumber);
}

TEST(LocaleNumber, NotANumberInAnyCase)
{
    for (const std::u16string text : {u"nan", u"NaN", u"nAN"}) {
        const std::optional<double> value = ParseLocaleNumber(text, u'.');
        ASSERT_TRUE(value.has_value());
        EXPECT_TRUE(std::isnan(*value));
    }
    EXPECT_EQ(ReadNumber(u"-nan", u'.').problem, NumberProblem::kNotANumber);
}

}  // namespace
}  // namespace nox::text

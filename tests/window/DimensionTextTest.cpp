/*
 * Checks how a dimension, typed in centimetres or given as a length in millimetres, becomes the
 * origin and scroll value that put it under the marker. Both tests run a table of inputs through
 * one function and compare the optional result with an expected origin, the scroll value being
 * that origin divided by 100. They differ on short input: PlaceForDimension refuses what is not
 * past half the view, while PlaceForLength stops at origin 0. Sizes beyond the scroll range wrap
 * at most once in either, and are refused if still too large.
 */
#include "window/DimensionText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace nox::window {
namespace {

constexpr std::int16_t kK = 100;
// The last scroll value, in millimetres of origin. With the marker at 66 mm the largest size
// reached without wrapping is 15066 mm, which is the 1506.6 cm case.
constexpr int kScrollMax = 15000;
constexpr double kDesignedViewWidth = 13800;  // twips; the marker 66 mm right of the origin

// One typed text with the decimal mark of its locale. An empty origin means the text must be
// refused.
struct Case {
    const char* name;
    std::u16string typed;
    char16_t mark;
    std::optional<double> origin;  // and the scroll value origin / 100
};

// The origin is the typed size in millimetres less the marker's 66, times 100: 81 cm is 810 mm,
// 810 - 66 = 744, so 74400. For 1600 cm, 15934 is past the end, and taking off 15000 once leaves
// 934.
TEST(DimensionText, PutsTheTypedDimensionUnderTheMarker)
{
    const std::optional<double> rejected;
    const Case cases[] = {
        {"81", u"81", u'.', 74400},
        {"7, just above half the view", u"7", u'.', 400},
        {"6.9, half the view", u"6.9", u'.', rejected},
        {"5", u"5", u'.', rejected},
        {"negative", u"-120", u'.', rejected},
        {"52.25, a tie to the even 522 mm", u"52.25", u'.', 45600},
        {"52.75, a tie to the even 528 mm", u"52.75", u'.', 46200},
        {"1506.6, the end of the range", u"1506.6", u'.', 1500000},
        {"1600 wraps once", u"1600", u'.', 93400},
        {"3100, beyond the scroll bar", u"3100", u'.', rejected},
        {"3276.8, beyond 16 bits", u"3276.8", u'.', rejected},
        {"3276.7, the largest, beyond the scroll bar", u"3276.7", u'.', rejected},
        {"letters", u"abc", u'.', rejected},
        {"empty", u"", u'.', rejected},
        {"81 cm is no number", u"81 cm", u'.', rejected},
        {"81,5 in a comma locale", u"81,5", u',', 74900},
        {"81.5 in a comma locale", u"81.5", u',', 74900},
        {"81,5 in a point locale", u"81,5", u'.', 74900},
        {"the value shown", u"506.6", u'.', 500000},
        {"one comma is the decimal mark, never a group", u"1,000", u'.', rejected},
        {"grouped thousands", u"1.000,5", u',', rejected},
        {"two marks", u"8.1.5", u'.', rejected},
        {"an exponent", u"8.1e1", u'.', 74400},
        {"spaces around", u" 81 ", u'.', 74400},
        {"not a number", u"nan", u'.', rejected},
        {"infinity", u"inf", u'.', rejected},
        {"huge", u"1e308", u'.', rejected},
    };
    for (const Case& c : cases) {
        const std::optional<DimensionPlace> place =
            PlaceForDimension(c.typed, c.mark, kDesignedViewWidth, kK, kScrollMax);
        // Asserted before the values are compared, since both optionals must agree on being empty
        // before either is read.
        ASSERT_EQ(place.has_value(), c.origin.has_value()) << c.name;
        if (place) {
            EXPECT_EQ(place->origin, *c.origin) << c.name;
            EXPECT_EQ(place->scrollValue, static_cast<int>(*c.origin / 100)) << c.name;
        }
    }
}

// The marker's offset grows with the view: 13800 twips put it at 66 mm and 14000 at 67, so the
// same 81 cm needs an origin 100 lower.
TEST(DimensionText, FollowsTheViewWidth)
{
    // 14000 twips: the marker stands 67 mm right of the origin.
    const std::optional<DimensionPlace> place =
        PlaceForDimension(u"81", u'.', 14000, kK, kScrollMax);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->origin, 74300);
    EXPECT_EQ(place->scrollValue, 743);
    // Half of a 16200-twip view is 81 mm: not past it.
    EXPECT_FALSE(PlaceForDimension(u"8.1", u'.', 16200, kK, kScrollMax).has_value());
}

// A length chosen in the size sheet: what a typed dimension rejects as too
// short still moves the view as far as it goes; fractions of a millimetre
// round to the view's whole millimetres, halves to even.
TEST(DimensionText, PutsALengthUnderTheMarker)
{
    const std::optional<double> rejected;
    // Here lengths are plain millimetres, so no text or decimal mark is involved and only the
    // rounding, the lower stop and the wrap are left to check.
    const struct {
        const char* name;
        double mm;
        std::optional<double> origin;
    } cases[] = {
        {"810", 810, 74400},
        {"810.4 rounds down", 810.4, 74400},
        {"810.5 ties to the even 810", 810.5, 74400},
        {"811.5 ties to the even 812", 811.5, 74600},
        {"67, one past the marker", 67, 100},
        {"66, at the marker", 66, 0},
        {"a riser shorter than the marker's offset", 15, 0},
        {"16000 wraps once", 16000, 934'00},
        {"31000, beyond the scroll bar", 31000, rejected},
        {"not a number", std::nan(""), rejected},
        {"infinity", std::numeric_limits<double>::infinity(), rejected},
    };
    for (const auto& c : cases) {
        const std::optional<DimensionPlace> place =
            PlaceForLength(c.mm, kDesignedViewWidth, kK, kScrollMax);
        ASSERT_EQ(place.has_value(), c.origin.has_value()) << c.name;
        if (place) {
            EXPECT_EQ(place->origin, *c.origin) << c.name;
            EXPECT_EQ(place->scrollValue, static_cast<int>(*c.origin / 100)) << c.name;
        }
    }
}

}  // namespace
}  // namespace nox::window

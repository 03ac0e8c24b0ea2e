/*
 * Checks the flat list made from a checked sheet: a line for each item, with dimension -1, then a
 * line for each dimension of an item that could be checked. One four-item sheet goes through
 * CheckSheet, and the tests compare the resulting lines, the texts shown for them, and the search
 * from an item and dimension back to a line's index.
 */
#include "window/SheetListLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/SheetItemFixture.h"
#include "window/SheetCheck.h"

namespace nox::window {
namespace {

using ruler::kUnicode;
using ruler::SizeVerdict;

// A door of two dimensions, an item of an unknown object, a bed of three,
// and a door whose width is no length.
Sheet Mixed()
{
    Sheet sheet;
    // The order matters: the tests address items by index, and only 0 and 2 get a check.
    sheet.items = {Item(u"Cửa phòng ngủ", "door", {810, 2120}),
                   Item(u"Cái gì", "spaceship", {1000}), Item(u"Giường", "bed", {1600, 2000, 450}),
                   Item(u"Cửa hỏng", "door", {-810, 2120})};
    return sheet;
}

TEST(SheetListLines, EachItemThenItsDimensionsWithTheirVerdicts)
{
    const Sheet sheet = Mixed();
    const auto checks = CheckSheet(sheet);
    // Stops the test before the empty optionals would be dereferenced below.
    ASSERT_TRUE(checks[0] && checks[2]);
    ASSERT_FALSE(checks[1] || checks[3]);
    const auto own = [&](std::size_t item, std::size_t d) {
        return std::optional(checks[item]->dimensions[d].Own().verdict);
    };
    // The items' own lines fall at indices 0, 3, 4 and 8, which the SheetListLineOf cases rely on.
    const std::vector<SheetListLine> expected{
        {0, -1, checks[0]->verdict}, {0, 0, own(0, 0)},           {0, 1, own(0, 1)},
        {1, -1, std::nullopt},       {2, -1, checks[2]->verdict}, {2, 0, own(2, 0)},
        {2, 1, own(2, 1)},           {2, 2, own(2, 2)},           {3, -1, std::nullopt},
    };
    EXPECT_EQ(SheetListLines(checks), expected);
    EXPECT_EQ(checks[0]->verdict, SizeVerdict::kGood);  // the 81 x 212 cm door
    EXPECT_TRUE(SheetListLines({}).empty());
}

TEST(SheetListLines, TextsAreThoseOfTheItemOrTheDimension)
{
    const Sheet sheet = Mixed();
    const auto checks = CheckSheet(sheet);
    const auto texts = [&](std::size_t item, int dimension) {
        // The line carries no verdict even for a checked item, so the expected texts must come
        // from the sheet and its checks.
        return SheetListLineTexts(sheet, checks, {item, dimension, std::nullopt}, kUnicode, u',');
    };
    EXPECT_EQ(texts(0, -1), ItemLine(sheet.items[0], checks[0], kUnicode, u','));
    EXPECT_EQ(texts(2, 1), DimensionLine(*checks[2], 1, kUnicode, u','));
    EXPECT_EQ(texts(1, -1), ItemLine(sheet.items[1], std::nullopt, kUnicode, u','));
    EXPECT_EQ(texts(2, 0)[kItemColumn], checks[2]->dimensions[0].dimension->name[kUnicode]);
    // Lines that name nothing of the sheet show nothing.
    EXPECT_EQ(texts(1, 0), SheetLine{});
    // The door has dimensions 0 and 1 only.
    EXPECT_EQ(texts(0, 5), SheetLine{});
    EXPECT_EQ(texts(4, -1), SheetLine{});
}

struct LineCase {
    const char* name;
    std::size_t item;
    int dimension;
    std::optional<std::size_t> line;
};

class SheetListLineOfTest : public testing::TestWithParam<LineCase> {};

TEST_P(SheetListLineOfTest, FindsTheLine)
{
    const std::vector<SheetListLine> lines = SheetListLines(CheckSheet(Mixed()));
    EXPECT_EQ(SheetListLineOf(lines, GetParam().item, GetParam().dimension), GetParam().line);
}

// A dimension without a line falls back to its item's line, so the door's dimension 2 gives 0; a
// missing item gives nullopt. The bed's line is 4, so its dimension 2 is at 4 + 1 + 2 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetListLineOfTest,
    testing::Values(LineCase{"FirstItem", 0, -1, 0}, LineCase{"ItsSecondDimension", 0, 1, 2},
                    LineCase{"ADimensionItHasNot", 0, 2, 0},
                    LineCase{"AnUncheckedItemHasOnlyItsLine", 1, 0, 3},
                    LineCase{"LastDimensionOfTheBed", 2, 2, 7}, LineCase{"LastItem", 3, -1, 8},
                    LineCase{"NoSuchItem", 4, -1, std::nullopt},
                    LineCase{"NoSuchItemNorDimension", 9, 1, std::nullopt}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// With no item line to fall back to, even item 0 gives nullopt.
TEST(SheetListLines, NoLineInAnEmptyList) { EXPECT_EQ(SheetListLineOf({}, 0, -1), std::nullopt); }

}  // namespace
}  // namespace nox::window

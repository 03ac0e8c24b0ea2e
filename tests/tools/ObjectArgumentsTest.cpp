// The arguments of --objects, --object and --sheet: what goes together and
// what is refused with one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/nox-lookup/LookupOptions.h"

namespace nox::lookup {
namespace {

TEST(ObjectArguments, AnObjectWithItsOptionsInAnyOrder)
{
    // The size stands before --object, so it can only be understood once all the arguments are
    // read. The frame's 4cm becomes 40 mm, while the bare 3 and 2 of --slack and --margin are
    // already millimetres.
    const ParsedArguments parsed =
        ParseArguments({"900x2200mm", "--rough", "--object", "door", "--slack", "3", "--frame",
                        "4cm", "--margin", "2"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_TRUE(parsed.options.object);
    const ObjectRequest& door = *parsed.options.object;
    EXPECT_EQ(door.key, "door");
    EXPECT_EQ(door.sizesText, "900x2200mm");
    // The opening is kept as typed. Frame and slack are not yet taken off here, so 900 stays 900.
    EXPECT_EQ(door.lengthsMm, (std::vector<double>{900, 2200}));
    EXPECT_TRUE(door.rough);
    EXPECT_EQ(door.frameMm, 40);
    EXPECT_EQ(door.slackMm, 3.0);
    EXPECT_EQ(parsed.options.marginMm, 2.0);
    // With --object the size belongs to the request and must not also appear among the plain
    // lengths.
    EXPECT_TRUE(parsed.options.lengths.empty());

    // The ruler is typed in centimetres and kept as 388, and the bare size 81 is in centimetres
    // too, hence 810.
    const ParsedArguments other = ParseArguments({"--object", "other", "--ruler", "38.8", "81"});
    ASSERT_EQ(other.error, "");
    EXPECT_EQ(other.options.object->chosenRuler, 388);
    EXPECT_EQ(other.options.object->lengthsMm, std::vector<double>{810});

    const ParsedArguments sheet = ParseArguments({"--sheet", "nhà.json", "--margin", "0"});
    ASSERT_EQ(sheet.error, "");
    EXPECT_EQ(sheet.options.sheetPath, "nhà.json");
    // Zero is a valid margin; the refusals start below zero and above 50 mm.
    EXPECT_EQ(sheet.options.marginMm, 0.0);
    EXPECT_TRUE(ParseArguments({"--objects", "--tsv"}).options.listObjects);
}

// Sizes are given width first, then length or depth, then height, as
// --objects lists them, and checked in the order size sheets store them.
TEST(ObjectArguments, SizesInTheListedOrderAreStoredInTheFilesOrder)
{
    struct Case {
        const char* key;
        const char* sizes;
        // In millimetres, in stored order, which may differ from the typed order.
        std::vector<double> storedMm;
    };
    // The desk is typed as width, depth, height (120x60x75) and stored as height, width, depth, so
    // 75 moves to the front as 750. The sizes within a row all differ, so two swapped dimensions
    // cannot go unnoticed. A tomb without its height and a tablet frame with only its width are
    // accepted, because what they leave out is stored last.
    const Case cases[] = {
        {"door", "81x212", {810, 2120}},
        {"bed", "160x200x45", {1600, 2000, 450}},
        {"wardrobe", "120x60x210", {1200, 600, 2100}},
        {"desk", "120x60x75", {750, 1200, 600}},              // stored H, W, D
        {"step", "100x28x17", {170, 280, 1000}},              // stored H, D, W
        {"kitchen-platform", "300x60x85", {850, 600, 3000}},  // stored H, D, L
        {"tomb", "120x240x60", {2400, 1200, 600}},            // stored L, W, H
        {"tomb", "120x240", {2400, 1200}},
        {"tablet-frame", "40x20x60", {400, 600, 200}},  // stored W, H, D
        {"tablet-frame", "40", {400}},
        {"other", "100x50x200", {1000, 2000, 500}},  // stored W, H, D
        {"hanging-altar", "81x48", {810, 480}},
    };
    for (const Case& c : cases) {
        const ParsedArguments parsed = ParseArguments({"--object", c.key, c.sizes});
        // Stops before the dereference of object below, and names the failing row.
        ASSERT_EQ(parsed.error, "") << c.key << " " << c.sizes;
        EXPECT_EQ(parsed.options.object->lengthsMm, c.storedMm) << c.key << " " << c.sizes;
    }
}

TEST(ObjectArguments, RefusedWithOneLine)
{
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message is compared, so the rest of its wording may change without
        // touching this table.
        const char* errorPart;
    };
    // The row with the 500 mm frame fails on arithmetic: 810 - 2 × 500 leaves a width below zero.
    // In the row with 81x212 alone there is no --object, so it is read as a plain length and x212
    // becomes its unit. Two sizes for other would be width and depth, leaving a gap at the height
    // stored between them, so it takes 1 or 3. In the last row the message must be about abc,
    // although 81x212 comes first.
    const Case cases[] = {
        {{"--objects", "81"}, "give only one"},
        {{"--objects", "--sheet", "a.json"}, "give only one"},
        {{"--sheet", "a.json", "--object", "door", "81x212"}, "give only one"},
        {{"--object", "door", "81x212", "--good", "522", "0", "1m"}, "needs one size"},
        {{"--object"}, "--object needs KEY"},
        {{"--sheet"}, "--sheet needs FILE"},
        {{"--object", "sofa", "80"}, "unknown object \"sofa\""},
        {{"--object", "door"}, "needs one size"},
        {{"--object", "door", "81", "212"}, "needs one size"},
        {{"--object", "door", "81x212x30"}, "has 2 dimensions, not 3"},
        {{"--object", "door", "81xx212"}, "is not a size"},
        {{"--object", "door", "81x2ft"}, "unknown unit \"ft\""},
        {{"--object", "door", "0x212"}, "cannot be checked"},
        {{"--object", "door", "--rough", "--frame", "500", "81x212"}, "cannot be checked"},
        {{"--object", "door", "--rough", "81x212"}, "--rough needs --frame"},
        {{"--object", "door", "--frame", "40", "81x212"}, "add --rough"},
        {{"--object", "door", "--slack", "3", "81x212"}, "add --rough"},
        {{"--object", "bed", "--rough", "--frame", "40", "120x200"}, "measured outside"},
        {{"--object", "door", "--ruler", "429", "81x212"}, "--ruler is for other"},
        {{"--object", "other", "--ruler", "500", "81"}, "\"500\" is not a ruler"},
        {{"--object", "door", "--margin", "51", "81x212"}, "at most 50 mm"},
        {{"--object", "door", "--margin", "-1", "81x212"}, "below zero"},
        {{"--object", "door", "--margin", "5in", "81x212"}, "unknown unit \"in\""},
        {{"--object", "door", "--frame"}, "--frame needs"},
        {{"--margin", "5", "81"}, "--margin is for --object and --sheet"},
        {{"--near", "--margin", "5", "81"}, "--margin is for --object and --sheet"},
        {{"--rough", "81"}, "are for --object"},
        {{"--ruler", "522", "81"}, "are for --object"},
        {{"81x212"}, "unknown unit \"x212\""},
        // Fewer sizes than dimensions, where those left out are not stored last.
        {{"--object", "desk", "120"}, "desk takes 3 sizes in the order of --objects, not 1"},
        {{"--object", "desk", "120x60"}, "takes 3 sizes"},
        {{"--object", "tomb", "120"}, "tomb takes 2 or 3 sizes"},
        {{"--object", "other", "100x200"}, "other takes 1 or 3 sizes"},
        {{"81x212", "abc"}, "\"abc\" is not a length"},
    };
    for (const Case& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos)
            << testing::PrintToString(c.args) << ": " << parsed.error;
        // The message carries no line break of its own, not even at its end.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace nox::lookup

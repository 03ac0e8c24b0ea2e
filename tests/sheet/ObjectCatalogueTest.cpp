#include "sheet/ObjectCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"

namespace nox::sheet {
namespace {

using ruler::kNoAccents;
using ruler::kTcvn3;
using ruler::kUnicode;

constexpr int kLongestTypicalMm = 15000;

void ExpectThreeScripts(const ruler::ScriptTexts& name)
{
    EXPECT_FALSE(name[kUnicode].empty());
    EXPECT_TRUE(std::ranges::all_of(name[kNoAccents], [](char16_t c) { return c < 0x80; }));
    EXPECT_EQ(name[kNoAccents], ruler::WithoutAccents(name[kUnicode]));
    EXPECT_EQ(ruler::FromTcvn3(name[kTcvn3]), name[kUnicode]);
}

bool IsKey(const std::string& key)
{
    return !key.empty()
           && std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

TEST(ObjectCatalogue, EveryObjectIsComplete)
{
    std::set<std::string> keys;
    for (const CatalogueObject& object : ObjectCatalogue()) {
        SCOPED_TRACE(object.key);
        EXPECT_TRUE(IsKey(object.key));
        EXPECT_TRUE(keys.insert(object.key).second) << "twice";
        ExpectThreeScripts(object.name);
        EXPECT_NE(ruler::FindRulerKind(object.ruler), nullptr);
        for (const double other : object.otherConventions) {
            EXPECT_NE(ruler::FindRulerKind(other), nullptr);
            EXPECT_NE(other, object.ruler);
        }
        EXPECT_EQ(object.rulerChosenByUser, object.key == "other");
        ASSERT_FALSE(object.dimensions.empty());
        for (const ObjectDimension& dimension : object.dimensions) {
            ExpectThreeScripts(dimension.name);
            EXPECT_LT(0, dimension.typical.minMm);
            EXPECT_LT(dimension.typical.minMm, dimension.typical.maxMm);
            EXPECT_LE(dimension.typical.maxMm, kLongestTypicalMm);
            // Openings, and only they, have a rough opening around the clear one.
            EXPECT_EQ(dimension.frameSides > 0, object.measured == Measured::kClear);
        }
    }
}

struct Convention {
    const char* key;
    Measured measured;
    double ruler;
    std::vector<double> others;
};

// Which ruler, by the majority of sources, and the other conventions.
TEST(ObjectCatalogue, UsesTheRulerMostSourcesUse)
{
    const Convention conventions[] = {
        {"door", Measured::kClear, 522, {429, 388}},
        {"main-door", Measured::kClear, 522, {429, 388}},
        {"gate", Measured::kClear, 522, {429, 388}},
        {"window", Measured::kClear, 522, {429}},
        {"wc-door", Measured::kClear, 522, {429, 388}},
        {"kitchen-platform", Measured::kOutside, 429, {388}},
        {"step", Measured::kOutside, 429, {}},
        {"storey", Measured::kOutside, 429, {522}},
        {"plinth", Measured::kOutside, 429, {}},
        {"bed", Measured::kOutside, 429, {388}},
        {"wardrobe", Measured::kOutside, 429, {388}},
        {"desk", Measured::kOutside, 429, {388}},
        {"standing-altar", Measured::kOutside, 388, {429}},
        {"hanging-altar", Measured::kOutside, 388, {429}},
        {"tablet-frame", Measured::kOutside, 388, {}},
        {"tomb", Measured::kOutside, 388, {}},
        {"other", Measured::kOutside, 522, {}},
    };
    EXPECT_EQ(ObjectCatalogue().size(), std::size(conventions));
    for (const Convention& c : conventions) {
        const CatalogueObject* object = FindObject(c.key);
        ASSERT_NE(object, nullptr) << c.key;
        EXPECT_EQ(object->measured, c.measured) << c.key;
        EXPECT_EQ(object->ruler, c.ruler) << c.key;
        EXPECT_EQ(object->otherConventions, c.others) << c.key;
    }
}

TEST(ObjectCatalogue, FindsAnObjectByItsKeyOnly)
{
    ASSERT_NE(FindObject("door"), nullptr);
    EXPECT_EQ(FindObject("door")->name[kUnicode], u"Cửa đi");
    EXPECT_EQ(FindObject("door")->name[kNoAccents], u"Cua di");
    EXPECT_EQ(FindObject("Door"), nullptr);
    EXPECT_EQ(FindObject(""), nullptr);
    EXPECT_EQ(FindObject("door "), nullptr);
    // Sizes are given W × H, as doors are quoted.
    const CatalogueObject& door = *FindObject("door");
    ASSERT_EQ(door.dimensions.size(), 2u);
    EXPECT_EQ(door.dimensions[0].kind, DimensionKind::kWidth);
    EXPECT_EQ(door.dimensions[1].kind, DimensionKind::kHeight);
}

}  // namespace
}  // namespace nox::sheet

namespace nox::sheet {
namespace {

// Sizes below an object's typical range by about ten times, and sizes that
// are not: in the range, ten times too small for it still, or an object of
// any size.
TEST(ObjectCatalogue, SizesThatLookLikeCentimetres)
{
    const struct {
        const char* object;
        std::size_t dimension;
        double mm;
        bool hint;
    } cases[] = {
        {"door", 0, 81, true},    // 810 mm typed as 81
        {"door", 0, 81.5, true},  // 815
        {"door", 0, 70, true},    // the range's lower end
        {"door", 0, 125, true},   // 1250, a quarter past its upper end
        {"door", 0, 126, false},  // 1260: too far past it
        {"door", 0, 52, false},   // 520: too far below it
        {"door", 0, 810, false},  // in the range
        {"door", 0, 600, false},  // below it, but no tenth of a door
        {"door", 1, 212, true},   // 2120 high
        {"door", 1, 2120, false},
        {"window", 0, 60, true},
        {"step", 0, 17, true},    // a riser of 170
        {"step", 0, 150, false},  // a real riser
        {"bed", 2, 45, true},     // 450 high
        {"bed", 0, 45, false},    // 450 wide is no bed's width, nor 45 cm
        {"kitchen-platform", 0, 85, true},
        {"other", 0, 81, false},  // any size is typical of other objects
        {"door", 0, 0, false},    // not given
        {"door", 0, -81, false},
    };
    for (const auto& c : cases) {
        const CatalogueObject* object = FindObject(c.object);
        ASSERT_NE(object, nullptr) << c.object;
        EXPECT_EQ(LooksLikeCentimetres(object->dimensions.at(c.dimension), c.mm), c.hint)
            << c.object << " " << c.dimension << " " << c.mm;
    }
}

}  // namespace
}  // namespace nox::sheet

#include "sheet/ObjectCheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace nox::sheet {
namespace {

using ruler::SizeVerdict;
using ruler::WholeMmRange;

// Indices into DimensionCheck::byRuler, as kRulerKinds.
constexpr std::size_t k522 = 0;
constexpr std::size_t k429 = 1;
constexpr std::size_t k388 = 2;

ObjectEntry Entry(const char* key, std::vector<double> lengths)
{
    ObjectEntry entry;
    entry.object = FindObject(key);
    entry.lengthsMm = std::move(lengths);
    return entry;
}

// The check of an entry that must be checkable; the test fails otherwise.
ObjectCheck Checked(const ObjectEntry& entry, double margin = ruler::kDefaultMarginMm)
{
    std::optional<ObjectCheck> check = CheckObject(entry, margin);
    if (!check) {
        throw std::invalid_argument("the entry was not checked");
    }
    return *check;
}

// The standard single door, 81 × 212 cm. Its published range, 80.5–81.8 by
// 210.8–214.2 cm, is the overlap of the good palaces of the tape's 52, 42.9
// and 39 cm rows trimmed inward; the program's third ruler is 38.8 cm.
TEST(CheckObject, TheStandardDoorAndItsPublishedRange)
{
    const ObjectCheck door = Checked(Entry("door", {810, 2120}));
    ASSERT_EQ(door.dimensions.size(), 2u);
    EXPECT_EQ(door.ruler, 522);
    EXPECT_EQ(door.verdict, SizeVerdict::kGood);
    EXPECT_TRUE(door.goodOnAllRulers);
    const DimensionCheck& width = door.dimensions[0];
    EXPECT_EQ(width.own, k522);
    EXPECT_EQ(width.Own().verdict, SizeVerdict::kGood);
    EXPECT_EQ(width.byRuler[k429].verdict, SizeVerdict::kGood);  // 5.6 mm inside
    EXPECT_EQ(width.byRuler[k388].verdict, SizeVerdict::kNear);  // 4.8 mm inside
    EXPECT_NEAR(width.byRuler[k388].distances->toUpperMm, 4.8, 0.002);
    // With a 5 mm margin no width around 810 keeps it on all three rulers.
    EXPECT_EQ(width.allowedOnAll, std::nullopt);

    const ObjectCheck bare = Checked(Entry("door", {810, 2120}), 0);
    // Width: 80.5 cm is where 42.9's run starts (80.4375); the published 81.8
    // lies past 38.8's palace edge at 81.48 (the tape's 39 cm row ends at 81.9).
    EXPECT_EQ(bare.dimensions[0].allowedOnAll, (WholeMmRange{805, 814}));
    for (const double pastEdge : {815.0, 818.0}) {
        EXPECT_EQ(Checked(Entry("door", {pastEdge}), 0).dimensions[0].byRuler[k388].verdict,
                  SizeVerdict::kBad)
            << pastEdge;
    }
    // Height: the published 210.8–214.2 lies inside the overlap, with the margin too.
    EXPECT_EQ(bare.dimensions[1].allowedOnAll, (WholeMmRange{2096, 2153}));
    EXPECT_EQ(door.dimensions[1].allowedOnAll, (WholeMmRange{2101, 2148}));
    // On the door's own ruler alone the runs are far wider.
    EXPECT_EQ(door.dimensions[0].Own().allowed, (WholeMmRange{723, 843}));
    EXPECT_EQ(door.dimensions[1].Own().allowed, (WholeMmRange{2028, 2148}));
}

TEST(CheckObject, TheCasesSourcesQuote)
{
    // A 150 mm riser is bad on 42.9; 166 mm is the nearest good one above.
    const ObjectCheck step = Checked(Entry("step", {150, 260}));
    EXPECT_EQ(step.verdict, SizeVerdict::kBad);
    EXPECT_EQ(step.dimensions[0].Own().verdict, SizeVerdict::kBad);
    EXPECT_EQ(step.dimensions[0].Own().nearestAbove, 166);
    EXPECT_EQ(step.dimensions[1].Own().verdict, SizeVerdict::kGood);

    // A 750 mm desk is bad on 42.9 and good on 52.2 and 38.8.
    const ObjectCheck desk = Checked(Entry("desk", {750}));
    EXPECT_EQ(desk.verdict, SizeVerdict::kBad);
    EXPECT_EQ(desk.dimensions[0].byRuler[k522].verdict, SizeVerdict::kGood);
    EXPECT_EQ(desk.dimensions[0].byRuler[k388].verdict, SizeVerdict::kGood);
    EXPECT_FALSE(desk.goodOnAllRulers);

    // Bare mattress widths are bad on 42.9, the outer sizes sellers quote good.
    for (const double mattress : {1000.0, 1200.0, 1400.0, 1600.0, 1800.0, 2000.0}) {
        EXPECT_EQ(Checked(Entry("bed", {mattress})).verdict, SizeVerdict::kBad) << mattress;
    }
    EXPECT_EQ(Checked(Entry("bed", {1080, 2100})).verdict, SizeVerdict::kGood);
    EXPECT_EQ(Checked(Entry("bed", {1280, 2100})).verdict, SizeVerdict::kGood);

    // A 1670 mm altar height is 1.6 mm past 38.8's edge into Khổ; good on 42.9.
    const ObjectCheck altar = Checked(Entry("standing-altar", {1270, 610, 1670}));
    EXPECT_EQ(altar.ruler, 388);
    EXPECT_EQ(altar.verdict, SizeVerdict::kBad);
    const DimensionCheck& height = altar.dimensions[2];
    EXPECT_EQ(height.Own().place.palace, 3);
    EXPECT_EQ(height.byRuler[k429].verdict, SizeVerdict::kGood);
    EXPECT_EQ(height.Own().nearestBelow, 1663);
    EXPECT_EQ(height.Own().nearestAbove, 1713);
    EXPECT_EQ(altar.dimensions[0].Own().verdict, SizeVerdict::kGood);
    EXPECT_EQ(altar.dimensions[1].Own().verdict, SizeVerdict::kGood);
}

TEST(CheckObject, TheObjectIsAsGoodAsItsWorstDimension)
{
    // 845 mm is 3.2 mm inside 52.2's run, and on 38.8 in Hại.
    const ObjectCheck door = Checked(Entry("door", {845, 2120}));
    EXPECT_EQ(door.dimensions[0].Own().verdict, SizeVerdict::kNear);
    EXPECT_EQ(door.verdict, SizeVerdict::kNear);
    EXPECT_FALSE(door.goodOnAllRulers);
    // Near on a ruler but never bad is still good on all three.
    EXPECT_TRUE(Checked(Entry("door", {810})).goodOnAllRulers);
}

TEST(CheckObject, RoughOpeningFromTheClearOneAndBack)
{
    ObjectEntry door = Entry("door", {810, 2120});
    door.frame = {50, 5};
    const ObjectCheck clear = Checked(door);
    EXPECT_EQ(clear.dimensions[0].roughMm, 810 + 2 * 50 + 5);
    EXPECT_EQ(clear.dimensions[1].roughMm, 2120 + 50 + 5);  // no frame at the floor

    door.rough = true;
    door.lengthsMm = {915, 2175};
    const ObjectCheck rough = Checked(door);
    EXPECT_EQ(rough.dimensions[0].clearMm, 810);
    EXPECT_EQ(rough.dimensions[1].clearMm, 2120);
    EXPECT_EQ(rough.dimensions[0].roughMm, 915);
    EXPECT_EQ(rough.dimensions[0].Own().allowed, clear.dimensions[0].Own().allowed);

    // A window has a sill as well as a head; the slack is 5 mm by default.
    ObjectEntry window = Entry("window", {1200, 1400});
    window.frame.frameMm = 40;
    EXPECT_EQ(Checked(window).dimensions[1].roughMm, 1400 + 2 * 40 + 5);

    // Furniture has no rough opening, and reads its sizes as they are.
    ObjectEntry bed = Entry("bed", {1280});
    bed.rough = true;
    bed.frame.frameMm = 50;
    EXPECT_EQ(Checked(bed).dimensions[0].roughMm, std::nullopt);
    EXPECT_EQ(Checked(bed).dimensions[0].clearMm, 1280);
}

TEST(CheckObject, TheUserChoosesTheRulerOfOtherObjectsOnly)
{
    ObjectEntry other = Entry("other", {1670});
    EXPECT_EQ(Checked(other).ruler, 522);
    other.chosenRuler = 388;
    EXPECT_EQ(Checked(other).ruler, 388);
    EXPECT_EQ(Checked(other).dimensions[0].own, k388);
    ObjectEntry door = Entry("door", {810});
    door.chosenRuler = 388;
    EXPECT_EQ(Checked(door).ruler, 522);
}

TEST(CheckObject, RefusesAnEntryItCannotCheck)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    std::vector<ObjectEntry> entries{
        Entry("no-such-object", {810}), Entry("door", {}),  Entry("door", {810, 2120, 40}),
        Entry("door", {kNan}),          Entry("door", {0}), Entry("door", {-810}),
        Entry("door", {810, 3e9})};
    ObjectEntry tooSmall = Entry("door", {100});
    tooSmall.rough = true;
    tooSmall.frame.frameMm = 50;  // 100 - 2 × 50 - 5 leaves no clear width
    entries.push_back(tooSmall);
    ObjectEntry negativeFrame = Entry("door", {810});
    negativeFrame.frame.frameMm = -1;
    entries.push_back(negativeFrame);
    ObjectEntry noSlack = Entry("door", {810});
    noSlack.frame.slackMm = kNan;
    entries.push_back(noSlack);
    ObjectEntry unknownRuler = Entry("other", {810});
    unknownRuler.chosenRuler = 500;
    entries.push_back(unknownRuler);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(CheckObject(entries[i], 5), std::nullopt) << "entry " << i;
    }
}

}  // namespace
}  // namespace nox::sheet

/*
 * Checks that a sheet survives being written as JSON and read back, and that a faulty file yields
 * a reason, the number of the item at fault and an empty sheet. Good sheets pass through SheetJson
 * and SheetFromJson and are compared field by field. The faulty files are a table of cases run
 * through one parameterised test, their bytes pasted together from a few shared pieces, so a
 * change to one piece reaches many cases. The tests at the end hold the other side of the limits:
 * close relatives of the faulty files that must still be read.
 */
#include "window/SheetJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/SheetItemFixture.h"

namespace nox::window {
namespace {

// A bit of everything a sheet holds: Vietnamese, quotes and a line break in
// the texts, a rough opening with its frame, a size that is no whole
// millimetre, a ruler of the user's choice, the margin's both limits.
std::vector<Sheet> Sheets()
{
    SheetItem door = Item(u"Cửa phòng ngủ 1", "door", {810, 2120});
    SheetItem rough = Item(u"Cửa \"chính\"\nlối vào", "main-door", {1460.5, 2280});
    rough.rough = true;
    rough.frame = {40, 3.5};
    // 812.3 has no exact double, and the lengths are compared with ==, so the writer must put down
    // enough digits to give back the very same value.
    SheetItem shelf = Item(u"Kệ, giá sách", "other", {812.3});
    shelf.chosenRuler = 388;
    // An empty label is valid and must survive the trip; only a missing one is refused, as the
    // NoLabel case shows.
    SheetItem altar = Item(u"", "hanging-altar", {810});
    return {
        {u"Nhà anh Minh", 5, {door, rough, shelf, altar}},
        {u"", 0, {}},
        {u"Ngưỡng", 50, {door}},
    };
}

// A failed ASSERT here leaves only this helper, not the test that called it. A field added to
// Sheet or SheetItem needs a line here too, or its loss would not be reported by name.
void ExpectSame(const Sheet& read, const Sheet& written)
{
    EXPECT_EQ(read.title, written.title);
    EXPECT_EQ(read.marginMm, written.marginMm);
    // Must stop on a mismatch, since the loop indexes both lists by the length of the one that was
    // read.
    ASSERT_EQ(read.items.size(), written.items.size());
    for (std::size_t i = 0; i < read.items.size(); ++i) {
        const SheetItem& a = read.items[i];
        const SheetItem& b = written.items[i];
        EXPECT_EQ(a.label, b.label);
        EXPECT_EQ(a.objectKey, b.objectKey);
        EXPECT_EQ(a.lengthsMm, b.lengthsMm);
        EXPECT_EQ(a.rough, b.rough);
        EXPECT_EQ(a.frame.frameMm, b.frame.frameMm);
        EXPECT_EQ(a.frame.slackMm, b.frame.slackMm);
        EXPECT_EQ(a.chosenRuler, b.chosenRuler);
    }
}

TEST(SheetJson, ASheetReadsBackAsItWasWritten)
{
    for (const Sheet& sheet : Sheets()) {
        const std::string bytes = SheetJson(sheet);
        const SheetReading reading = SheetFromJson(bytes);
        ASSERT_EQ(reading.problem, SheetFileProblem::kNone) << bytes;
        ExpectSame(reading.sheet, sheet);
        // Writing the result again must give the same bytes, which also catches a difference in
        // something written that ExpectSame does not compare.
        EXPECT_EQ(SheetJson(reading.sheet), bytes);
    }
}

// The file as docs/sheet-format.md shows it, written and read.
constexpr std::string_view kOneDoor = R"({
  "format": "nox-sheet",
  "version": 1,
  "title": "Nhà anh Minh",
  "margin_mm": 5.0,
  "items": [
    {
      "label": "Cửa phòng ngủ 1",
      "object": "door",
      "lengths_mm": [
        810.0,
        2120.0
      ],
      "rough": false,
      "frame_mm": 40.0,
      "slack_mm": 5.0
    }
  ]
}
)";

TEST(SheetJson, TheFileOfOneDoor)
{
    SheetItem door = Item(u"Cửa phòng ngủ 1", "door", {810, 2120});
    // Only the frame is set. The slack of 5.0 in the expected text is the default of a new item,
    // and the ruler is absent from the text because none was chosen.
    door.frame.frameMm = 40;
    const Sheet sheet{u"Nhà anh Minh", 5, {door}};
    EXPECT_EQ(SheetJson(sheet), kOneDoor);
    ExpectSame(SheetFromJson(kOneDoor).sheet, sheet);
}

TEST(SheetJson, OptionalMembersTakeTheirDefaults)
{
    // The item leaves out "rough", "frame_mm", "slack_mm" and "ruler", which must fall back to the
    // values below. "future" and "colour" are unknown members, one in the file and one in the
    // item, and neither may stop the reading.
    const SheetReading reading = SheetFromJson(
        R"({"format":"nox-sheet","version":1,"title":"","margin_mm":5,"future":[1],)"
        R"("items":[{"label":"x","object":"bed","lengths_mm":[1280],"colour":"red"}]})");
    ASSERT_EQ(reading.problem, SheetFileProblem::kNone);
    const SheetItem& bed = reading.sheet.items.at(0);
    EXPECT_FALSE(bed.rough);
    EXPECT_EQ(bed.frame.frameMm, 0);
    EXPECT_EQ(bed.frame.slackMm, kDefaultSlackMm);
    EXPECT_EQ(bed.chosenRuler, 0);
}

// A whole file around one item, so that each case below shows only its fault.
std::string WithItem(std::string_view item)
{
    // The text is pasted in unchecked, so a case can pass several items with commas between them,
    // or something that is no item at all.
    return R"({"format":"nox-sheet","version":1,"title":"t","margin_mm":5,"items":[)"
           + std::string(item) + "]}";
}

// Puts "format" first, and that order matters: a number too large for a double is reported as out
// of range only once the format has been read. The same number ahead of the format makes the file
// count as damaged.
std::string WithTop(std::string_view members)
{
    return R"({"format":"nox-sheet",)" + std::string(members) + "}";
}

struct BadFile {
    const char* name;
    std::string bytes;
    SheetFileProblem problem;
    std::size_t item = 0;  // the item the problem is in, from 1; 0 for the whole file
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class SheetJsonBadFile : public testing::TestWithParam<BadFile> {};

// The sheet must come back empty even when the fault sits late in the file. In SecondItemBad, for
// instance, the first item and the title are sound, yet neither may be handed over.
TEST_P(SheetJsonBadFile, GivesItsReasonAndNoSheet)
{
    const SheetReading reading = SheetFromJson(GetParam().bytes);
    EXPECT_EQ(reading.problem, GetParam().problem);
    EXPECT_EQ(reading.item, GetParam().item);
    EXPECT_TRUE(reading.sheet.items.empty());
    EXPECT_TRUE(reading.sheet.title.empty());
}

using P = SheetFileProblem;
// Deliberately left without its closing brace, so that a case can append members such as a frame
// or a ruler. Each use has to add the "}" itself.
const std::string kDoor = R"({"label":"a","object":"door","lengths_mm":[810,2120])";
// Built from kDoor, so it must stay below it: these constants are initialised in the order they
// stand in.
const std::string kGood = WithItem(kDoor + "}");

// Arrays within an ignored member, `levels` deep in all with the file's own
// object around them.
std::string NestedMember(std::size_t levels)
{
    // The file's own object is one level, so one array fewer is opened: for 3 levels the member is
    // [[]]. A depth of 0 would wrap the unsigned subtraction round.
    return R"({"format":"nox-sheet","version":1,"title":"","margin_mm":5,"items":[],"later":)"
           + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// The expected reasons also fix the order of the checks. 1e400 exceeds a double and is reported
// where it is met: in NumberPastADoubleAsAnItem it is item 4, although item 2 is already no
// object, and a cut later in the file does not matter. The version is judged before the members,
// so a newer file with unknown items is newer, not invalid. HugeVersion is the largest unsigned
// 64-bit number, which would turn into -1 if read as signed and be taken for an invalid version.
// Names become test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetJsonBadFile,
    testing::Values(
        BadFile{"Empty", "", P::kDamaged},
        BadFile{"Truncated", kGood.substr(0, kGood.size() - 3), P::kDamaged},
        BadFile{"TrailingGarbage", kGood + "x", P::kDamaged},
        BadFile{"Comment", "// nox\n" + kGood, P::kDamaged},
        BadFile{"NumberPastADouble",
                WithItem(R"({"label":"a","object":"door","lengths_mm":[1e400]})"),
                P::kValueOutOfRange, 1},
        BadFile{"NumberPastADoubleInTheSecondItem",
                WithItem(kDoor + "}," + kDoor + R"(,"frame_mm":-1e400})"), P::kValueOutOfRange, 2},
        BadFile{"NumberPastADoubleAsAnItem", WithItem(kDoor + "},[]," + kDoor + "},1e400"),
                P::kValueOutOfRange, 4},
        BadFile{"NumberPastADoubleInAnItemsIgnoredMember",
                WithItem(kDoor + "}," + kDoor + R"(,"later":{"a":[[2,1e400]]}})"),
                P::kValueOutOfRange, 2},
        BadFile{"MarginPastADouble", WithTop(R"("version":1,"title":"","margin_mm":1e400)"),
                P::kValueOutOfRange},
        BadFile{"NumberPastADoubleAfterTheItems",
                kGood.substr(0, kGood.size() - 1) + R"(,"z":1e999})", P::kValueOutOfRange},
        BadFile{"NumberPastADoubleInAnotherList",
                WithTop(R"("version":1,"title":"","margin_mm":5,"later":[1,2e400],"items":[])"),
                P::kValueOutOfRange},
        // Only a file that has said it is a sheet is told it has a value out of range.
        BadFile{"NumberPastADoubleBeforeTheFormat",
                R"({"size":1e400,"format":"nox-sheet","version":1})", P::kDamaged},
        BadFile{"NumberPastADoubleInAnotherFormat", R"({"format":"other","size":1e400})",
                P::kDamaged},
        BadFile{"NumberPastADoubleInAList", "[\"nox-sheet\",1e400]", P::kDamaged},
        BadFile{"NumberPastADoubleBeforeTheFileIsCut",
                WithItem(R"({"label":"a","lengths_mm":[1e400)"), P::kValueOutOfRange, 1},
        BadFile{"NestedPastTheBound", NestedMember(kDeepestSheetNesting + 1), P::kDamaged},
        BadFile{"NothingButOpenings", std::string(kDeepestSheetNesting + 1, '['), P::kDamaged},
        BadFile{"LoneSurrogateEscape",
                WithItem(R"({"label":"\ud800","object":"bed","lengths_mm":[1280]})"), P::kDamaged},
        BadFile{"InvalidUtf8InAString",
                WithItem("{\"label\":\"\xC3\x28\",\"object\":\"bed\",\"lengths_mm\":[1280]}"),
                P::kInvalidUtf8},
        BadFile{"Latin1Byte", "\xE9" + kGood, P::kInvalidUtf8},
        BadFile{"TooLarge", std::string(kLargestSheetFileBytes + 1, ' '), P::kTooLarge},
        BadFile{"AnArray", "[1,2]", P::kNotASheet},
        BadFile{"NoFormat", R"({"version":1,"items":[]})", P::kNotASheet},
        BadFile{"AnotherFormat", R"({"format":"other-sheet","version":1})", P::kNotASheet},
        BadFile{"FormatNotAText", R"({"format":1,"version":1})", P::kNotASheet},
        BadFile{"NewerVersion", WithTop(R"("version":2,"whatever":true)"), P::kNewerVersion},
        BadFile{"HugeVersion", WithTop(R"("version":18446744073709551615)"), P::kNewerVersion},
        BadFile{"NewerVersionWithNewMembers",
                WithTop(R"("version":3,"title":"","margin_mm":5,"items":[{"shape":"arch"}])"),
                P::kNewerVersion},
        BadFile{"NoVersion", WithTop(R"("title":"","margin_mm":5,"items":[])"), P::kInvalidVersion},
        BadFile{"VersionZero", WithTop(R"("version":0,"title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"VersionNegative", WithTop(R"("version":-2,"title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"VersionAsText", WithTop(R"("version":"1","title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"VersionAsTrue", WithTop(R"("version":true,"title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"VersionAsAList", WithTop(R"("version":[2],"title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"VersionNull", WithTop(R"("version":null,"title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"VersionFraction", WithTop(R"("version":1.5,"title":"","margin_mm":5,"items":[])"),
                P::kInvalidVersion},
        BadFile{"NoTitle", WithTop(R"("version":1,"margin_mm":5,"items":[])"), P::kInvalidContent},
        BadFile{"TitleNotAText", WithTop(R"("version":1,"title":7,"margin_mm":5,"items":[])"),
                P::kInvalidContent},
        BadFile{"MarginAbove50", WithTop(R"("version":1,"title":"","margin_mm":50.5,"items":[])"),
                P::kValueOutOfRange},
        BadFile{"MarginNegative", WithTop(R"("version":1,"title":"","margin_mm":-1,"items":[])"),
                P::kValueOutOfRange},
        BadFile{"MarginAsText", WithTop(R"("version":1,"title":"","margin_mm":"5","items":[])"),
                P::kInvalidContent},
        BadFile{"ItemsNotAList", WithTop(R"("version":1,"title":"","margin_mm":5,"items":{})"),
                P::kInvalidContent},
        BadFile{"ItemNotAnObject", WithItem("[]"), P::kInvalidContent, 1},
        BadFile{"NoLabel", WithItem(R"({"object":"door","lengths_mm":[810]})"), P::kInvalidContent,
                1},
        BadFile{"UnknownObject", WithItem(R"({"label":"a","object":"sofa","lengths_mm":[810]})"),
                P::kUnknownObject, 1},
        BadFile{"ObjectNotAText", WithItem(R"({"label":"a","object":3,"lengths_mm":[810]})"),
                P::kInvalidContent, 1},
        BadFile{"NoLengths", WithItem(R"({"label":"a","object":"door"})"), P::kInvalidContent, 1},
        BadFile{"EmptyLengths", WithItem(R"({"label":"a","object":"door","lengths_mm":[]})"),
                P::kInvalidContent, 1},
        BadFile{"LengthAsText", WithItem(R"({"label":"a","object":"door","lengths_mm":["810"]})"),
                P::kInvalidContent, 1},
        BadFile{"LengthZero", WithItem(R"({"label":"a","object":"door","lengths_mm":[0]})"),
                P::kValueOutOfRange, 1},
        BadFile{"LengthNegative", WithItem(R"({"label":"a","object":"door","lengths_mm":[-810]})"),
                P::kValueOutOfRange, 1},
        BadFile{"LengthTooLong", WithItem(R"({"label":"a","object":"door","lengths_mm":[2e9]})"),
                P::kValueOutOfRange, 1},
        BadFile{"LengthPastAWholeNumber",
                WithItem(R"({"label":"a","object":"door","lengths_mm":[99999999999999999999999]})"),
                P::kValueOutOfRange, 1},
        BadFile{"MoreLengthsThanDimensions",
                WithItem(R"({"label":"a","object":"door","lengths_mm":[810,2120,40]})"),
                P::kInvalidContent, 1},
        BadFile{"RoughLeavesNoOpening", WithItem(kDoor + R"(,"rough":true,"frame_mm":500})"),
                P::kValueOutOfRange, 1},
        BadFile{"RoughNotABool", WithItem(kDoor + R"(,"rough":1})"), P::kInvalidContent, 1},
        BadFile{"FrameNegative", WithItem(kDoor + R"(,"frame_mm":-1})"), P::kValueOutOfRange, 1},
        BadFile{"SlackNull", WithItem(kDoor + R"(,"slack_mm":null})"), P::kInvalidContent, 1},
        BadFile{"RulerNotOneOfThree", WithItem(kDoor + R"(,"ruler":500})"), P::kValueOutOfRange, 1},
        BadFile{"RulerInCentimetres", WithItem(kDoor + R"(,"ruler":52.2})"), P::kValueOutOfRange,
                1},
        BadFile{"RulerAsText", WithItem(kDoor + R"(,"ruler":"388"})"), P::kInvalidContent, 1},
        BadFile{"SecondItemBad", WithItem(kDoor + "}," + kDoor + R"(,"frame_mm":"40"})"),
                P::kInvalidContent, 2},
        BadFile{"ThirdItemOutOfRange",
                WithItem(kDoor + "}," + kDoor + "}," + kDoor + R"(,"slack_mm":-0.5})"),
                P::kValueOutOfRange, 3}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(SheetJson, TheCaseFilesDifferFromAGoodOneOnlyInTheirFault)
{
    // If kGood itself were refused, the cases built on it could pass for the wrong reason.
    EXPECT_EQ(SheetFromJson(kGood).problem, SheetFileProblem::kNone);
    EXPECT_EQ(SheetFromJson(WithItem(kDoor + R"(,"ruler":429})")).problem, SheetFileProblem::kNone);
    // Partner of RoughLeavesNoOpening, which differs only in its frame of 500; with 40 an opening
    // is left.
    EXPECT_EQ(SheetFromJson(WithItem(kDoor + R"(,"rough":true,"frame_mm":40})")).problem,
              SheetFileProblem::kNone);
    // A UTF-8 byte order mark ahead of the file is accepted, unlike the lone Latin-1 byte in the
    // same place.
    EXPECT_EQ(SheetFromJson("\xEF\xBB\xBF" + kGood).problem, SheetFileProblem::kNone);
    // The lowest margin allowed. With 50 read back in the round trip, and -1 and 50.5 refused,
    // both ends of the range from 0 to 50 are included.
    EXPECT_EQ(SheetFromJson(WithTop(R"("version":1,"title":"","margin_mm":0,"items":[])")).problem,
              SheetFileProblem::kNone);
    EXPECT_EQ(
        SheetFromJson(WithItem(R"({"label":"a","object":"door","lengths_mm":[1e-400]})")).problem,
        SheetFileProblem::kValueOutOfRange);  // rounds to 0: a double, but no size
}

// A sheet nests four levels; what a later version adds may nest to the bound
// and still be read, as may any number of brackets within its texts.
TEST(SheetJson, ASheetNestedToTheBoundIsRead)
{
    // The bound itself is allowed; NestedPastTheBound goes one level deeper and is refused.
    EXPECT_EQ(SheetFromJson(NestedMember(kDeepestSheetNesting)).problem, SheetFileProblem::kNone);
    const std::string brackets(100 * kDeepestSheetNesting, '[');
    // The title starts with a quote, which JSON has to escape. A depth count that took the escaped
    // quote for the end of the text would then count the brackets after it, a hundred times the
    // bound, and refuse a flat file.
    const Sheet sheet{u"\"" + std::u16string(brackets.begin(), brackets.end()), 5, {}};
    const SheetReading reading = SheetFromJson(SheetJson(sheet));
    ASSERT_EQ(reading.problem, SheetFileProblem::kNone);
    EXPECT_EQ(reading.sheet.title, sheet.title);
}

}  // namespace
}  // namespace nox::window

/*
 * Checks the words and lines a sheet is shown with, in no-accent, Unicode and TCVN3 form. Many
 * expected texts are written once in Unicode, and the other forms are derived from them with
 * WithoutAccents and ToTcvn3 or read back with AccessibleText. Items pass through CheckObject
 * first, and its result feeds the line for one dimension, the line for a whole item and the
 * verdict counts. Script index 3 names no script, and the expected text for it is empty.
 */
#include "sheet/SheetTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ruler/AccessibleText.h"
#include "ruler/PalaceMeanings.h"
#include "ruler/ScriptCodec.h"
#include "tests/sheet/SheetItemFixture.h"

namespace nox::sheet {
namespace {

using ruler::kNoAccents;
using ruler::kTcvn3;
using ruler::kUnicode;
using ruler::SizeVerdict;

// Lists the texts in the same order for each script, so that one index means the same text in all
// three lists. A text added to SheetTexts has to be added here too, or the test of the fixed texts
// passes without looking at it.
std::vector<std::u16string> AllFixed(const SheetTexts& t)
{
    std::vector<std::u16string> all{t.menu,
                                    t.title,
                                    t.add,
                                    t.edit,
                                    t.remove,
                                    t.moveUp,
                                    t.moveDown,
                                    t.open,
                                    t.recent,
                                    t.sheetFiles,
                                    t.csvFiles,
                                    t.save,
                                    t.exportCsv,
                                    t.saveAs,
                                    t.sheetTitle,
                                    t.margin,
                                    t.traditionNote,
                                    t.itemTitle,
                                    t.label,
                                    t.object,
                                    t.ruler,
                                    t.rough,
                                    t.frame,
                                    t.slack,
                                    t.ok,
                                    t.cancel,
                                    t.notCheckable,
                                    t.unsavedQuestion,
                                    t.saveAnswer,
                                    t.discardAnswer,
                                    t.cancelAnswer};
    all.insert(all.end(), t.headings.begin(), t.headings.end());
    return all;
}

// True for an empty text as well, so it cannot show that a text exists; the test of the fixed
// texts checks emptiness separately.
bool IsAscii(std::u16string_view text)
{
    return std::ranges::all_of(text, [](char16_t c) { return c < 0x80; });
}

TEST(SheetTexts, TheMenuItemAndTitleInTheirScriptForms)
{
    // The last two rows use indices that name no script and expect empty strings, not a fallback
    // to one of the known scripts.
    const struct {
        ruler::ScriptIndex script;
        std::u16string menu;
        std::u16string title;
    } cases[] = {
        {kNoAccents, u"&Bang kich thuoc", u"Bang kich thuoc"},
        {kUnicode, u"&Bảng kích thước", u"Bảng kích thước"},
        // The TCVN3 bytes, one per code unit: "B¶ng kÝch th­íc".
        {kTcvn3, u"&B\u00B6ng k\u00DDch th\u00AD\u00EDc", u"B\u00B6ng k\u00DDch th\u00AD\u00EDc"},
        {3, u"", u""},
        {-1, u"", u""},
    };
    for (const auto& c : cases) {
        const SheetTexts texts = SheetTextsIn(c.script);
        EXPECT_EQ(texts.menu, c.menu) << c.script;
        EXPECT_EQ(texts.title, c.title) << c.script;
    }
}

// Every fixed text exists in every script, its no-accent and TCVN3 forms are
// those of its Unicode form, and TCVN3 has a code for each of its letters.
TEST(SheetTexts, EveryFixedTextInEveryScript)
{
    const std::vector<std::u16string> unicode = AllFixed(SheetTextsIn(kUnicode));
    const std::vector<std::u16string> plain = AllFixed(SheetTextsIn(kNoAccents));
    const std::vector<std::u16string> tcvn3 = AllFixed(SheetTextsIn(kTcvn3));
    // One index walks all three lists, which relies on AllFixed returning equally many texts for
    // each script.
    for (std::size_t i = 0; i < unicode.size(); ++i) {
        EXPECT_FALSE(unicode[i].empty()) << i;
        EXPECT_EQ(plain[i], ruler::WithoutAccents(unicode[i])) << i;
        EXPECT_TRUE(IsAscii(plain[i])) << i;
        EXPECT_EQ(tcvn3[i], ruler::ToTcvn3(unicode[i])) << i;
        // Compares where the first question mark stands, so a letter replaced by '?' is caught
        // while a text that really asks something keeps its own. With no question mark in either
        // form both sides are npos and equal.
        EXPECT_EQ(tcvn3[i].find(u'?'), unicode[i].find(u'?')) << i;
    }
    // The note is also compared with the ruler's own wording, so the two cannot drift apart.
    EXPECT_EQ(SheetTextsIn(kTcvn3).traditionNote, ruler::TraditionNote(kTcvn3));
}

TEST(SheetTexts, VerdictWords)
{
    const struct {
        SizeVerdict verdict;
        ruler::ScriptIndex script;
        std::u16string text;
    } cases[] = {
        {SizeVerdict::kGood, kUnicode, u"Tốt"},    {SizeVerdict::kNear, kUnicode, u"Sát mép"},
        {SizeVerdict::kBad, kUnicode, u"Xấu"},     {SizeVerdict::kNear, kNoAccents, u"Sat mep"},
        {SizeVerdict::kGood, kTcvn3, u"T\u00E8t"}, {SizeVerdict::kBad, 3, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerdictText(c.verdict, c.script), c.text) << int(c.verdict) << ' ' << c.script;
}

TEST(SheetTexts, Millimetres)
{
    // A whole number is written without a decimal part; any other gets one decimal after the
    // caller's mark.
    EXPECT_EQ(MillimetreText(810, u','), u"810");
    EXPECT_EQ(MillimetreText(810.5, u','), u"810,5");
    // 810.25 is exact in binary, so this is a true tie. It has to go up to 810.3, where formatting
    // that rounds ties to even would give 810.2.
    EXPECT_EQ(MillimetreText(810.25, u'.'), u"810.3");
    EXPECT_EQ(MillimetreText(0, u'.'), u"0");
}

// Unwraps the check for items that are expected to be checkable. Throwing on an empty result makes
// the test fail with a message, where dereferencing the empty optional would be undefined
// behaviour.
ObjectCheck Checked(const SheetItem& item, double margin = ruler::kDefaultMarginMm)
{
    const std::optional<ObjectCheck> check = CheckObject(EntryOf(item), margin);
    if (!check)
        throw std::invalid_argument("not checked");
    return *check;
}

// One dimension of one item, with the full line expected for it. The row is compared column by
// column, so its strings must stand in the order of the sheet's columns, with an empty string for
// a column that shows nothing.
struct LineCase {
    const char* name;
    SheetItem item;
    // Index into the item's lengths, so 1 is the height of a door given as {810, 2120}.
    std::size_t dimension;
    // The decimal mark expected in the numbers; it is passed separately from the script, and the
    // rows use both '.' and ','.
    char16_t mark;
    SheetLine row;  // in Unicode
};

// The 81 × 212 door, the 150 mm riser that is bad on 42.9, an altar width
// 4.8 mm from its palace's edge on 38.8, the 750 mm desk that is bad on 42.9.
TEST(SheetTexts, DimensionLines)
{
    SheetItem door = Item(u"Cửa phòng ngủ 1", "door", {810, 2120});
    // The frame gives the rough opening column: the width counts it twice, 810 + 2 * 40 + 5 = 895,
    // and the height once, 2120 + 40 + 5 = 2165. The other items set no frame and leave that
    // column empty.
    door.frame.frameMm = 40;
    // The pair of numbers after the verdict gives the distances to the two ends of the good run.
    // For the altar, 72,8 / 4,8 puts 810 between 737.2 and 814.8. A margin of 5 mm leaves 742.2 to
    // 809.8, rounded inward to 743–809, so 810 lies in the run but outside the allowed range and
    // is only near.
    const LineCase cases[] = {
        {"door width",
         door,
         0,
         u',',
         {u"Chiều rộng", u"", u"810", u"895", u"52,2", u"Nhân lộc", u"Tiến bửu", u"Tốt",
          u"92,3 / 38,3", u"723–843", u"", u"42,9: Tốt; 38,8: Sát mép",
          u"Gặp may nhờ người; Của quý vào nhà"}},
        {"door height",
         door,
         1,
         u'.',
         {u"Chiều cao", u"", u"2120", u"2165", u"52.2", u"Quý nhân", u"Tác quan", u"Tốt",
          u"97.3 / 33.3", u"2028–2148", u"", u"42.9: Tốt; 38.8: Tốt",
          u"Có người tốt giúp đỡ; Được làm quan"}},
        {"riser",
         Item(u"Bậc", "step", {150}),
         0,
         u'.',
         {u"Chiều cao bậc", u"", u"150", u"", u"42.9", u"Ly", u"Thất thoát", u"Xấu", u"", u"",
          u"dưới 48, trên 166", u"52.2: Xấu; 38.8: Xấu", u"Chia lìa; Mất mát của cải"}},
        {"altar width near an edge",
         Item(u"Bàn thờ", "hanging-altar", {810}),
         0,
         u',',
         {u"Chiều rộng", u"", u"810", u"", u"38,8", u"Đinh", u"Đăng Khoa", u"Sát mép",
          u"72,8 / 4,8", u"743–809", u"dưới 809, trên 859", u"52,2: Tốt; 42,9: Tốt",
          u"Nhà đông con cháu; Thi đỗ đạt"}},
        {"desk",
         Item(u"Bàn", "desk", {750.5}),
         0,
         u',',
         {u"Chiều cao", u"", u"750,5", u"", u"42,9", u"Kiếp", u"Thất tài", u"Xấu", u"", u"",
          u"dưới 692, trên 810", u"52,2: Tốt; 38,8: Tốt",
          u"Bị cướp bóc, tai ương; Hao mất tiền của"}},
    };
    // A bad length has no distances and no allowed range; its row names the nearest lengths below
    // and above instead. A near one shows all of these, and a good one has no need of the
    // suggestions.
    for (const LineCase& c : cases) {
        const ObjectCheck check = Checked(c.item);
        const SheetLine unicode = DimensionLine(check, c.dimension, kUnicode, c.mark);
        for (std::size_t column = 0; column < kSheetLineColumns; ++column)
            EXPECT_EQ(unicode[column], c.row[column]) << c.name << ", column " << column;
        // The other scripts: the words in their forms, the numbers and the
        // range's dash as they are (a screen reader's reading of the TCVN3 line).
        const SheetLine tcvn3 = DimensionLine(check, c.dimension, kTcvn3, c.mark);
        const SheetLine plain = DimensionLine(check, c.dimension, kNoAccents, c.mark);
        for (std::size_t column = 0; column < kSheetLineColumns; ++column) {
            EXPECT_EQ(ruler::AccessibleText(tcvn3[column], kTcvn3), c.row[column])
                << c.name << ", " << column;
            EXPECT_EQ(plain[column], ruler::WithoutAccents(c.row[column]))
                << c.name << ", " << column;
        }
    }
    // The door has two lengths, so dimension 2 is past the end. That and an unknown script both
    // give a line whose columns are all empty, not an exception.
    EXPECT_EQ(DimensionLine(Checked(door), 2, kUnicode, u'.'), SheetLine{});
    EXPECT_EQ(DimensionLine(Checked(door), 0, 3, u'.'), SheetLine{});
}

// A run too narrow to keep the margin on both sides has no allowed range.
TEST(SheetTexts, AGoodLengthWithoutAnAllowedRange)
{
    // The run around 810 is 77.6 mm wide, from 737.2 to 814.8, and a margin of 50 on both sides
    // would need 100.
    const ObjectCheck altar = Checked(Item(u"Bàn thờ", "hanging-altar", {810}), 50);
    // The column says in words that there is no range, which keeps this case apart from a bad
    // length, where it stays empty.
    EXPECT_EQ(DimensionLine(altar, 0, kUnicode, u'.')[kAllowedColumn], u"không có");
}

TEST(SheetTexts, ItemLines)
{
    const SheetItem door = Item(u"Cửa phòng ngủ 1", "door", {810, 2120});
    const SheetLine good = ItemLine(door, Checked(door), kNoAccents, u'.');
    // The label is the user's own text, stored with accents, and is converted to the script of the
    // line like the fixed words.
    EXPECT_EQ(good[kItemColumn], u"Cua phong ngu 1");
    EXPECT_EQ(good[kObjectColumn], u"Cua di");
    EXPECT_EQ(good[kRulerColumn], u"52.2");
    EXPECT_EQ(good[kVerdictColumn], u"Tot");
    // Near counts as good enough here: the door's width of 810 is only near on 38.8, as its
    // dimension line shows, and the item is still called good on all three rulers.
    EXPECT_EQ(good[kOtherRulersColumn], u"Tot tren ca ba thuoc");

    const SheetItem altar = Item(u"Bàn thờ", "hanging-altar", {810, 500});  // 500: bad on 42.9
    const SheetLine near = ItemLine(altar, Checked(altar), kUnicode, u',');
    EXPECT_EQ(near[kVerdictColumn], u"Sát mép");
    // A single length that is bad on another ruler is enough to leave this column empty, even when
    // the remaining lengths would pass.
    EXPECT_EQ(near[kOtherRulersColumn], u"");

    const SheetItem unknown = Item(u"Cổng phụ", "no-such-object", {810});
    // An item without a check still gets a line. Its label stays readable, the object column is
    // empty because the catalogue has no name for it, and the verdict column says that it could
    // not be checked.
    const SheetLine unchecked = ItemLine(unknown, std::nullopt, kUnicode, u'.');
    EXPECT_EQ(unchecked[kItemColumn], u"Cổng phụ");
    EXPECT_EQ(unchecked[kObjectColumn], u"");
    EXPECT_EQ(unchecked[kVerdictColumn], u"Không kiểm tra được");
}

TEST(SheetTexts, Summary)
{
    const struct {
        // In the order good, near, bad, not checkable. The text starts with their sum, so {1, 0,
        // 2, 3} reads as 6 items, and the last count is mentioned only when it is not zero.
        SheetCounts counts;
        ruler::ScriptIndex script;
        std::u16string text;
    } cases[] = {
        {{}, kUnicode, u"0 hạng mục: 0 tốt, 0 sát mép, 0 xấu"},
        {{2, 1, 1, 0}, kUnicode, u"4 hạng mục: 2 tốt, 1 sát mép, 1 xấu"},
        {{1, 0, 2, 3}, kNoAccents, u"6 hang muc: 1 tot, 0 sat mep, 2 xau, 3 khong kiem tra duoc"},
        {{12, 0, 0, 0}, kTcvn3, ruler::ToTcvn3(u"12 hạng mục: 12 tốt, 0 sát mép, 0 xấu")},
        {{1, 1, 1, 1}, 3, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryText(c.counts, c.script), c.text) << c.script;
}

TEST(SheetCheck, CountsEachItemOnce)
{
    Sheet sheet;
    // In order these are good, bad, near, not checkable, bad and not checkable. An item takes the
    // worst verdict of its lengths, and both an unknown object and an object without lengths count
    // as not checkable.
    sheet.items = {Item(u"Cửa", "door", {810, 2120}),
                   Item(u"Bậc", "step", {150, 260}),
                   Item(u"Bàn thờ", "hanging-altar", {810, 500}),
                   Item(u"?", "nope", {810}),
                   Item(u"Bàn", "desk", {750}),
                   Item(u"Cửa sổ", "window", {})};
    const std::vector<std::optional<ObjectCheck>> checks = CheckSheet(sheet);
    // An item that cannot be checked keeps its place as an empty optional, so that a check and its
    // item share one index.
    ASSERT_EQ(checks.size(), sheet.items.size());
    EXPECT_EQ(CountVerdicts(checks), (SheetCounts{1, 1, 2, 2}));
    // The sheet's margin is the one checked with: 810 on 38.8 is 4.8 mm inside.
    sheet.marginMm = 4;
    // With the smaller margin the altar moves from near to good. The bad and uncheckable counts
    // stay, since a margin only matters inside a good run.
    EXPECT_EQ(CountVerdicts(CheckSheet(sheet)), (SheetCounts{2, 0, 2, 2}));
}

TEST(SheetTexts, NewItemLabels)
{
    Sheet sheet;
    const CatalogueObject& door = *FindObject("door");
    EXPECT_EQ(NewItemLabel(sheet, door), u"Cửa đi 1");
    // The number is one more than the items of the same object, whatever their labels say: two
    // doors give 3 and one window gives 2, although the sheet holds three items.
    sheet.items = {Item(u"a", "door", {810}), Item(u"b", "window", {600}),
                   Item(u"c", "door", {900})};
    EXPECT_EQ(NewItemLabel(sheet, door), u"Cửa đi 3");
    EXPECT_EQ(NewItemLabel(sheet, *FindObject("window")), u"Cửa sổ 2");
}

}  // namespace
}  // namespace nox::sheet

namespace nox::sheet {
namespace {

// Each refusal says why in each script: the no-accent and TCVN3 forms are
// those of the Unicode one.
TEST(SheetTexts, WhyANumberIsRefused)
{
    // kNone and kEmpty are not refusals, so their text is empty in each script; a box the user has
    // not filled in yet should not complain.
    const struct {
        text::NumberProblem problem;
        std::u16string unicode;
    } cases[] = {
        {text::NumberProblem::kGroupSeparators,
         u"Không dùng dấu phân cách hàng nghìn: gõ các chữ số "
         u"liền nhau, với một dấu thập phân (. hoặc ,)."},
        {text::NumberProblem::kTwoMarks, u"Số chỉ được có một dấu thập phân (. hoặc ,)."},
        {text::NumberProblem::kNotANumber, u"Đây không phải là một số."},
        {text::NumberProblem::kNone, u""},
        {text::NumberProblem::kEmpty, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberProblemText(c.problem, kUnicode), c.unicode);
        EXPECT_EQ(NumberProblemText(c.problem, kNoAccents), ruler::WithoutAccents(c.unicode));
        EXPECT_TRUE(IsAscii(NumberProblemText(c.problem, kNoAccents)));
        EXPECT_EQ(NumberProblemText(c.problem, kTcvn3), ruler::ToTcvn3(c.unicode));
        EXPECT_EQ(NumberProblemText(c.problem, 3), u"");
    }
    EXPECT_EQ(NumberProblemText(text::NumberProblem::kTwoMarks, kNoAccents),
              u"So chi duoc co mot dau thap phan (. hoac ,).");
}

// The first refused box speaks; then an item that cannot be checked; an
// empty box and a number say nothing.
TEST(SheetTexts, TheItemDialogsLine)
{
    using enum text::NumberProblem;
    const std::u16string notCheckable = SheetTextsIn(kUnicode).notCheckable;
    const std::u16string twoMarks = NumberProblemText(kTwoMarks, kUnicode);
    const std::u16string groups = NumberProblemText(kGroupSeparators, kUnicode);
    // The order of the boxes decides, not the kind of problem: two marks win in one row and group
    // separators in another, each time because that box comes first. A refused box also speaks
    // when the item counts as checkable.
    const struct {
        std::vector<text::NumberProblem> boxes;
        bool checkable;
        std::u16string line;
    } cases[] = {
        {{kNone, kNone, kNone}, true, u""},
        {{kNone, kEmpty, kNone}, true, u""},
        {{kNone, kNone, kNone}, false, notCheckable},
        {{kNone, kTwoMarks, kGroupSeparators}, false, twoMarks},
        {{kGroupSeparators, kTwoMarks}, true, groups},
        {{}, false, notCheckable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemProblemText(c.boxes, c.checkable, kUnicode), c.line);
    EXPECT_EQ(ItemProblemText(std::vector{kTwoMarks}, true, kTcvn3),
              NumberProblemText(kTwoMarks, kTcvn3));
}

TEST(SheetTexts, TheSheetsLineSaysWhyTheMarginIsRefused)
{
    const SheetCounts counts{.good = 1, .near = 1};
    EXPECT_EQ(SheetStatusText(counts, text::NumberProblem::kNone, kUnicode),
              SummaryText(counts, kUnicode));
    // An empty margin box leaves the summary in place; a refused number takes the whole line and
    // hides the counts.
    EXPECT_EQ(SheetStatusText(counts, text::NumberProblem::kEmpty, kNoAccents),
              SummaryText(counts, kNoAccents));
    EXPECT_EQ(SheetStatusText(counts, text::NumberProblem::kGroupSeparators, kTcvn3),
              NumberProblemText(text::NumberProblem::kGroupSeparators, kTcvn3));
}

TEST(SheetTexts, CentimetreHints)
{
    // A hint multiplies the suspect length by ten: 81 mm is offered as 81 cm, which is 810 mm.
    // Each suspect dimension gets its own question, joined by a space, and a plausible one such as
    // 2120 adds nothing. The door rows with a single length show that a missing height does no
    // harm. The object "other" and an unknown one give no hint even for 81.
    const struct {
        std::string object;
        std::vector<double> lengthsMm;
        ruler::ScriptIndex script;
        char16_t mark;
        std::u16string hint;
    } cases[] = {
        {"door", {81, 2120}, kUnicode, u',', u"Chiều rộng 81 mm? Có phải 81 cm (810 mm)?"},
        {"door",
         {81.5, 212},
         kUnicode,
         u',',
         u"Chiều rộng 81,5 mm? Có phải 81,5 cm (815 mm)? Chiều cao 212 mm? Có phải 212 cm "
         u"(2120 mm)?"},
        {"door", {81}, kNoAccents, u'.', u"Chieu rong 81 mm? Co phai 81 cm (810 mm)?"},
        {"door",
         {81},
         kTcvn3,
         u'.',
         ruler::ToTcvn3(u"Chiều rộng ") + u"81" + ruler::ToTcvn3(u" mm? Có phải ") + u"81"
             + ruler::ToTcvn3(u" cm (") + u"810" + ruler::ToTcvn3(u" mm)?")},
        {"door", {810, 2120}, kUnicode, u',', u""},
        {"other", {81}, kUnicode, u',', u""},
        {"no-such-object", {81}, kUnicode, u',', u""},
        {"door", {81}, 3, u',', u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentimetreHint(Item(u"", c.object, c.lengthsMm), c.script, c.mark), c.hint)
            << c.object;
}

}  // namespace
}  // namespace nox::sheet

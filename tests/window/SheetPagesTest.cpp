// The size sheet's pages, laid out and drawn on a recording page surface.
#include "window/SheetPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RecordingPageSurface.h"
#include "ruler/ScriptCodec.h"
#include "window/PageFlow.h"
#include "window/RulerStrip.h"
#include "window/SheetTexts.h"
#include "window/VerdictLook.h"

namespace nox::window {
namespace {

// A fixed date and a decimal comma, so that the expected texts, "22/12/2026" and "52,2", depend on
// neither the clock nor the locale.
const PageOptions kOptions{ruler::kUnicode, u',', {2026, 12, 22}};

std::u16string Number(int n)
{
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

// The fields are filled by position: label, object, lengths, rough, frame with slack, chosen
// ruler. With a frame of 40 and a slack of 5, the opening around 810 is 810 + 2 * 40 + 5 = 895
// wide, and around 2120 it is 2120 + 40 + 5 = 2165 high, the sizes looked for below.
SheetItem Door(int n, double width = 810, double height = 2120)
{
    return {u"Cửa " + Number(n), "door", {width, height}, false, {40, 5}, 0};
}

Sheet Doors(int count)
{
    Sheet sheet{u"Nhà anh Minh", 5, {}};
    for (int n = 1; n <= count; ++n)
        sheet.items.push_back(Door(n));
    return sheet;
}

// Where a text is: its page and its index among the page's texts; none: (-1, -1).
std::pair<int, int> Find(const PagePlan& plan, std::u16string_view text)
{
    for (std::size_t p = 0; p < plan.size(); ++p) {
        for (std::size_t t = 0; t < plan[p].texts.size(); ++t) {
            // Matches whole texts only and gives the first hit, so a text that was wrapped into
            // several pieces is not found. Callers that use the index directly rely on the text
            // being there.
            if (plan[p].texts[t].text == text)
                return {static_cast<int>(p), static_cast<int>(t)};
        }
    }
    return {-1, -1};
}

int LabelsOn(const Page& page)
{
    return static_cast<int>(
        std::count_if(page.texts.begin(), page.texts.end(), [](const PlacedText& t) {
            // The font is needed as well as the prefix, because the object's own name, "Cửa đi",
            // starts in the same way as the labels.
            return t.text.starts_with(u"Cửa ") && t.font == PageFont::Heading;
        }));
}

TEST(SheetPages, TheHeadingComesFirstInItsOrder)
{
    RecordingPageSurface surface;
    const PagePlan plan = SheetPagePlan(Doors(1), kOptions, surface);
    const SheetTexts texts = SheetTextsIn(ruler::kUnicode);
    const std::u16string inOrder[] = {u"Nhà anh Minh", u"Ngày: 22/12/2026", texts.margin + u" 5",
                                      u"1 hạng mục: 1 tốt, 0 sát mép, 0 xấu"};
    // Starts below every valid index, so that the first text may stand at 0; from then on each
    // text must come after the one before it.
    int last = -1;
    for (const std::u16string& text : inOrder) {
        const auto [page, index] = Find(plan, text);
        EXPECT_EQ(page, 0) << std::string(text.begin(), text.end());
        EXPECT_GT(index, last);
        last = index;
    }
    // The note may wrap; its first word follows the summary.
    EXPECT_EQ(plan[0].texts[last + 1].font, PageFont::Small);
    // Only a beginning is compared, since where the note breaks depends on the surface's character
    // widths.
    EXPECT_TRUE(texts.traditionNote.starts_with(plan[0].texts[last + 1].text));
}

TEST(SheetPages, AnItemsTextsFollowItsLabelWithAStripPerDimension)
{
    RecordingPageSurface surface;
    const PagePlan plan = SheetPagePlan(Doors(1), kOptions, surface);
    ASSERT_EQ(plan.size(), 1u);
    const Page& page = plan[0];
    const auto [p, label] = Find(plan, u"Cửa 1");
    ASSERT_EQ(p, 0);
    // Label, object, ruler, verdict; then each dimension's name, sizes, palace and verdict.
    const std::u16string inOrder[] = {u"Cửa đi",   u"52,2",      u"Chiều rộng", u"810", u"895",
                                      u"Nhân lộc", u"Chiều cao", u"2120",       u"2165"};
    int last = label;
    for (const std::u16string& text : inOrder) {
        // The search starts after the previous hit, so the list fixes the order but allows other
        // texts in between. Comparing beginnings lets a size be followed by its unit or a palace
        // by more words.
        auto at = std::find_if(page.texts.begin() + last + 1, page.texts.end(),
                               [&](const PlacedText& t) { return t.text.starts_with(text); });
        ASSERT_NE(at, page.texts.end()) << std::string(text.begin(), text.end());
        last = static_cast<int>(at - page.texts.begin());
    }
    ASSERT_EQ(page.strips.size(), 2u);
    EXPECT_EQ(page.strips[0].sizeMm, 810);
    EXPECT_EQ(page.strips[1].sizeMm, 2120);
    EXPECT_EQ(page.strips[0].rulerLength, 522);
    // Each strip stands under its dimension's texts and above the next's.
    const double heightTop = page.texts[Find(plan, u"Chiều cao").second].y;
    // The strip may end where the next dimension begins; the one twip allows for rounding.
    EXPECT_LT(page.strips[0].y + page.strips[0].height, heightTop + 1);
    EXPECT_GT(page.strips[1].y, heightTop);
}

struct LookCase {
    double widthMm;
    const char16_t* verdict;
    VerdictLook look;
};

class SheetPagesLook : public testing::TestWithParam<LookCase> {};

// The width's verdict on the 52.2 cm ruler, in its look; near is underlined.
TEST_P(SheetPagesLook, VerdictsAreDrawnInTheirLook)
{
    const LookCase& c = GetParam();
    // Only the width varies. The height stays at 2120, a good size on this ruler, so the verdict
    // looked for comes from the width.
    Sheet sheet{u"", 5, {Door(1, c.widthMm, 2120)}};
    RecordingPageSurface surface;
    DrawSheetPages(sheet, kOptions, surface);
    const auto text = std::find_if(surface.texts.begin(), surface.texts.end(), [&](const auto& t) {
        return t.text == c.verdict && t.font == PageFont::Body;
    });
    ASSERT_NE(text, surface.texts.end());
    EXPECT_EQ(text->colour, c.look.colour);
    const double width = RecordingPageSurface::CharWidth(PageFont::Body) * text->text.size();
    // An underline is a level line within the text's line height that starts and ends exactly with
    // the text, in the verdict's colour. Strips draw lines on the same surface, so a looser match
    // could take one of theirs.
    const bool underlined =
        std::any_of(surface.lines.begin(), surface.lines.end(), [&](const auto& l) {
            return l.y1 == l.y2 && l.y1 > text->y
                   && l.y1 < text->y + RecordingPageSurface::LineHeight(PageFont::Body)
                   && l.x1 == text->x && l.x2 == text->x + width && l.colour == c.look.colour;
        });
    EXPECT_EQ(underlined, c.look.underline);
}

// On the 522 mm ruler, 810 leaves 288, well inside a good stretch that begins near 717.7. 720 lies
// in the same stretch but only about 2 mm from its start, less than the margin of 5, so it is
// near. 1230 leaves 186 after two turns, in the bad stretch that also holds 150.
INSTANTIATE_TEST_SUITE_P(Widths, SheetPagesLook,
                         testing::Values(LookCase{810, u"Tốt", LookOf(ruler::SizeVerdict::kGood)},
                                         LookCase{720, u"Sát mép",
                                                  LookOf(ruler::SizeVerdict::kNear)},
                                         LookCase{1230, u"Xấu", LookOf(ruler::SizeVerdict::kBad)}));

class SheetPagesCount : public testing::TestWithParam<int> {};

// Items of one height: each page holds as many as fit above its foot and no
// more, none is split, and the page count follows.
TEST_P(SheetPagesCount, PagesHoldWholeItemsAsManyAsFit)
{
    const int items = GetParam();
    RecordingPageSurface surface;
    const PagePlan plan = SheetPagePlan(Doors(items), kOptions, surface);
    const double usable = surface.Height() - kPageFootTwips;

    // An item's height: from its label to the next one's, on a page with two.
    const PagePlan two = SheetPagePlan(Doors(2), kOptions, surface);
    // Measured from the layout instead of being written down, so that a change of spacing does not
    // break the test. Both doors must stand on the first page, since both indexes are used on page
    // 0.
    const double itemHeight =
        two[0].texts[Find(two, u"Cửa 2").second].y - two[0].texts[Find(two, u"Cửa 1").second].y;
    // The first label's position is the height that the heading takes from page one.
    const double headingHeight = two[0].texts[Find(two, u"Cửa 1").second].y;
    // The divisions below need a height above zero.
    ASSERT_GT(itemHeight, 0);

    const int firstPage = static_cast<int>(std::floor((usable - headingHeight) / itemHeight));
    const int otherPages = static_cast<int>(std::floor(usable / itemHeight));
    // The items beyond the first page are divided by a page's capacity and rounded up. If three
    // fitted on the first page and four on each later one, 25 items would need 1 + (22 + 3) / 4 =
    // 7 pages. A sheet without items still has one page, with the heading.
    const int expectedPages =
        items <= firstPage ? 1 : 1 + (items - firstPage + otherPages - 1) / otherPages;
    ASSERT_EQ(static_cast<int>(plan.size()), expectedPages);

    int seen = 0;
    for (std::size_t p = 0; p < plan.size(); ++p) {
        const Page& page = plan[p];
        const int labels = LabelsOn(page);
        const int full = p == 0 ? firstPage : otherPages;
        // Pages before the last must be full, which catches a break made too early; the last holds
        // whatever remains.
        EXPECT_EQ(labels, p + 1 < plan.size() ? full : items - seen) << "page " << p + 1;
        // Whole items: a door's two strips with every label, all above the foot.
        EXPECT_EQ(page.strips.size(), 2u * labels);
        for (const PlacedStrip& strip : page.strips)
            EXPECT_LE(strip.y + strip.height, usable);
        // Items keep the sheet's order across pages: the next numbers after those already seen
        // must be on this page.
        for (int n = seen + 1; n <= seen + labels; ++n)
            EXPECT_EQ(Find(plan, u"Cửa " + Number(n)).first, static_cast<int>(p));
        seen += labels;
        // Its number comes last, at the foot.
        EXPECT_EQ(page.texts.back().text,
                  Number(static_cast<int>(p) + 1) + u" / " + Number(expectedPages));
        // The page number stands in the foot, which the items leave free.
        EXPECT_GT(page.texts.back().y, usable);
    }
    EXPECT_EQ(seen, items);
}

// 0 is the sheet with a heading alone, the small counts lie around the first page break, and 300
// runs over many pages.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetPagesCount, testing::Values(0, 1, 3, 4, 25, 300));

TEST(SheetPages, DrawingTurnsAPageBetweenTwoAndDrawsEveryText)
{
    const Sheet sheet = Doors(300);
    // A surface of its own for the plan, so that the other one records nothing but the calls of
    // DrawSheetPages.
    RecordingPageSurface measure;
    const PagePlan plan = SheetPagePlan(sheet, kOptions, measure);
    RecordingPageSurface surface;
    EXPECT_EQ(DrawSheetPages(sheet, kOptions, surface), static_cast<int>(plan.size()));
    // The surface counts its pages from 0, so the last page's index is one less than the number of
    // pages.
    EXPECT_EQ(surface.page + 1, static_cast<int>(plan.size()));
    // The plan's texts, page by page in their order; the strips' own texts between.
    std::size_t next = 0;
    int page = 0;
    for (const RecordingPageSurface::TextCall& drawn : surface.texts) {
        // A turn of the page closes the old one: all of its planned texts must have been drawn by
        // then, and the count starts again.
        if (drawn.page != page) {
            EXPECT_EQ(next, plan[page].texts.size()) << "page " << page + 1;
            page = drawn.page;
            next = 0;
        }
        // Moves on only when the drawn text is the next planned one at the same height. Others,
        // such as a strip's numbers, are passed over, so a missing or misplaced text stops the
        // count and fails at the next turn.
        if (next < plan[page].texts.size() && drawn.text == plan[page].texts[next].text
            && drawn.y == plan[page].texts[next].y)
            ++next;
    }
    // No turn follows the last page, so its count is checked here.
    EXPECT_EQ(next, plan.back().texts.size());
}

// What the progress was told, and the answer it gives: stop before the page
// of stopAt is drawn (or, while laying out, once stopAt pages are laid out).
struct StoppingProgress {
    int stopAt = -1;      // never when -1
    bool laying = false;  // stop while laying out, before the count is known
    std::vector<std::pair<int, int>> told;

    PageProgress Answer()
    {
        return [this](int pages, int count) {
            told.emplace_back(pages, count);
            return pages != stopAt || (count == 0) != laying;
        };
    }
};

struct StopCase {
    int stopAt;
    bool laying;
    int drawnPages;  // the pages that are drawn, whole
};

class SheetPagesStop : public testing::TestWithParam<StopCase> {};

// Pages stop where the progress says: the pages before it are drawn, whole,
// and nothing after; stopped while laying out, nothing is drawn at all.
TEST_P(SheetPagesStop, NothingIsDrawnPastThePageAsked)
{
    const StopCase c = GetParam();
    const Sheet sheet = Doors(40);
    RecordingPageSurface measure;
    const PagePlan plan = SheetPagePlan(sheet, kOptions, measure);
    ASSERT_GT(plan.size(), 6u);
    RecordingPageSurface whole;
    DrawSheetPages(sheet, kOptions, whole);

    StoppingProgress progress{c.stopAt, c.laying, {}};
    RecordingPageSurface surface;
    EXPECT_EQ(DrawSheetPages(sheet, kOptions, surface, progress.Answer()), 0);
    const auto onDrawnPages = [&](const auto& call) { return call.page < c.drawnPages; };
    const auto drawnTexts = std::count_if(whole.texts.begin(), whole.texts.end(), onDrawnPages);
    EXPECT_EQ(static_cast<long>(surface.texts.size()), drawnTexts);
    EXPECT_EQ(static_cast<long>(surface.lines.size()),
              std::count_if(whole.lines.begin(), whole.lines.end(), onDrawnPages));
    EXPECT_TRUE(std::all_of(surface.texts.begin(), surface.texts.end(), onDrawnPages));
    // It was told nothing after it said stop.
    ASSERT_FALSE(progress.told.empty());
    EXPECT_EQ(progress.told.back().first, c.stopAt);
    EXPECT_EQ(progress.told.back().second == 0, c.laying);
}

INSTANTIATE_TEST_SUITE_P(Pages, SheetPagesStop,
                         testing::Values(StopCase{0, false, 0}, StopCase{1, false, 1},
                                         StopCase{5, false, 5}, StopCase{1, true, 0},
                                         StopCase{4, true, 0}));

// Unstopped, the progress hears every page laid out, then every page before
// it is drawn, and the pages are drawn as they are without it.
TEST(SheetPages, ProgressHearsEveryPageLaidOutThenDrawn)
{
    const Sheet sheet = Doors(40);
    RecordingPageSurface plain;
    const int count = DrawSheetPages(sheet, kOptions, plain);
    StoppingProgress progress;
    RecordingPageSurface surface;
    EXPECT_EQ(DrawSheetPages(sheet, kOptions, surface, progress.Answer()), count);
    std::vector<std::pair<int, int>> expected;
    for (int n = 1; n <= count; ++n)
        expected.emplace_back(n, 0);
    for (int n = 0; n < count; ++n)
        expected.emplace_back(n, count);
    EXPECT_EQ(progress.told, expected);
    ASSERT_EQ(surface.texts.size(), plain.texts.size());
    for (std::size_t t = 0; t < plain.texts.size(); ++t) {
        EXPECT_EQ(surface.texts[t].text, plain.texts[t].text);
        EXPECT_EQ(surface.texts[t].page, plain.texts[t].page);
        EXPECT_EQ(surface.texts[t].y, plain.texts[t].y);
    }
}

// A plan laid out beforehand stops as well, before the page asked.
TEST(SheetPages, APlanStopsBeforeThePageAsked)
{
    RecordingPageSurface measure;
    const PagePlan plan = SheetPagePlan(Doors(40), kOptions, measure);
    StoppingProgress progress{3, false, {}};
    RecordingPageSurface surface;
    EXPECT_EQ(DrawPagePlan(plan, kOptions, surface, progress.Answer()), 0);
    EXPECT_EQ(surface.page, 2);
    const std::u16string third = u"3 / " + Number(static_cast<int>(plan.size()));
    EXPECT_TRUE(std::any_of(surface.texts.begin(), surface.texts.end(),
                            [&](const auto& t) { return t.page == 2 && t.text == third; }));
}

// An item that cannot be checked keeps its label and says so, with no strip.
TEST(SheetPages, AnUncheckedItemSaysSo)
{
    Sheet sheet = Doors(2);
    sheet.items[0].objectKey = "no-such-object";
    RecordingPageSurface surface;
    const PagePlan plan = SheetPagePlan(sheet, kOptions, surface);
    ASSERT_EQ(plan.size(), 1u);
    const auto [page, label] = Find(plan, u"Cửa 1");
    ASSERT_EQ(page, 0);
    const auto [samePage, said] = Find(plan, u"Không kiểm tra được");
    EXPECT_EQ(samePage, 0);
    EXPECT_GT(said, label);
    // The note stands between its own label and the next item's, so it cannot belong to the second
    // door.
    EXPECT_LT(said, Find(plan, u"Cửa 2").second);
    EXPECT_EQ(plan[0].strips.size(), 2u);  // the second door's only
    // The unchecked item counts among the two but under none of the verdicts. The fourth part
    // appears only when there is such an item; the heading test expects a summary without it.
    EXPECT_EQ(Find(plan, u"2 hạng mục: 1 tốt, 0 sát mép, 0 xấu, 1 không kiểm tra được").first, 0);
}

TEST(SheetPages, TextsAreInTheScript)
{
    RecordingPageSurface surface;
    // A day and a month below ten, to show that both are padded to two digits.
    const PageOptions tcvn3{ruler::kTcvn3, u',', {2026, 1, 5}};
    const PagePlan plan = SheetPagePlan(Doors(1), tcvn3, surface);
    // The plan's texts are already converted, so the text to look for must be converted too; Find
    // compares code units.
    EXPECT_EQ(Find(plan, ruler::InScript(u"Cửa 1", ruler::kTcvn3)).first, 0);
    EXPECT_EQ(Find(plan, ruler::InScript(u"Nhà anh Minh", ruler::kTcvn3)).first, 0);
    EXPECT_EQ(Find(plan, ruler::InScript(u"Ngày:", ruler::kTcvn3) + u" 05/01/2026").first, 0);
}

}  // namespace
}  // namespace nox::window

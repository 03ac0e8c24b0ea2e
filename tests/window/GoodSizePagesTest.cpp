// The good-size tables on pages, on a recording page surface.
#include "window/GoodSizePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RecordingPageSurface.h"
#include "ruler/AllowedOnAll.h"
#include "ruler/GoodMillimetres.h"
#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "window/PageFlow.h"
#include "window/PageTexts.h"
#include "window/SheetTexts.h"

namespace nox::window {
namespace {

// The comma is the decimal mark, which is why the expected texts below read 2,5 and 52,2.
const PageOptions kOptions{ruler::kUnicode, u',', {2026, 12, 22}};

// Widens the digits one by one, which works because std::to_string gives only ASCII digits and a
// minus sign here.
std::u16string Number(long long n)
{
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

// Every text of the plan, in page order, with its page.
std::vector<std::pair<int, PlacedText>> Texts(const PagePlan& plan)
{
    // The texts are copied, so the list may outlive the plan it was made from.
    std::vector<std::pair<int, PlacedText>> all;
    for (std::size_t p = 0; p < plan.size(); ++p) {
        for (const PlacedText& t : plan[p].texts)
            all.emplace_back(static_cast<int>(p), t);
    }
    return all;
}

// A ruler, or all of them, with the range in millimetres that the table covers.
struct TableCase {
    TableRuler ruler;
    int fromMm, toMm;
};

class GoodSizePagesTable : public testing::TestWithParam<TableCase> {};

// Every run is on the pages in its order, as "from", "to" and its palaces
// side by side; everything stays on the page and above its foot.
TEST_P(GoodSizePagesTable, ListsEveryRunInOrderWithinThePage)
{
    const TableCase& c = GetParam();
    const GoodTableRequest request{c.ruler, c.fromMm, c.toMm};
    RecordingPageSurface surface;
    // The plan is laid out with the measures of the recording surface, the same ones the bounds
    // below are checked against.
    const PagePlan plan = GoodSizePagePlan(request, kOptions, surface);
    const std::vector<std::pair<int, PlacedText>> texts = Texts(plan);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().second.text, TableHeading(request, ruler::kUnicode, u','));

    // The lengths whose sections are expected, in page order. The 0 is no ruler: it stands for the
    // section of sizes good on all three, which comes last.
    std::vector<double> rulers;
    if (c.ruler == TableRuler::kAll)
        rulers = {522, 429, 388, 0};
    else
        rulers = {RulerLengthOf(c.ruler)};
    // A cursor into the flat list of texts. It moves only forwards, so finding each expected text
    // after the previous one proves the order as well as the presence.
    std::size_t next = 0;
    // Finds the first equal text from the cursor on and asks the predicate about that one alone; a
    // match in the wrong place fails instead of being skipped for a later one.
    const auto after = [&](const std::u16string& text, auto near) {
        const auto at = std::find_if(texts.begin() + next, texts.end(),
                                     [&](const auto& t) { return t.second.text == text; });
        if (at == texts.end())
            return false;
        if (!near(at->second))
            return false;
        // One past the match, so a run whose two ends are the same millimetre needs two texts on
        // the page, not one counted twice.
        next = static_cast<std::size_t>(at - texts.begin()) + 1;
        return true;
    };
    for (const double length : rulers) {
        std::vector<ruler::GoodMillimetreRun> runs;
        if (length != 0) {
            // The expected runs come straight from the ruler code for the same range, so this
            // checks the layout of the table and not the palace arithmetic.
            runs = ruler::GoodMillimetreRuns(length, c.fromMm, c.toMm);
        } else {
            // Good on all three with the margin of the request.
            for (const ruler::WholeMmRange& range :
                 ruler::AllowedOnAllRanges(c.fromMm, c.toMm, request.marginMm))
                runs.push_back({range.first, range.last, {}});
        }
        // Without a run the loop below would check nothing and still pass.
        ASSERT_FALSE(runs.empty());
        for (const ruler::GoodMillimetreRun& run : runs) {
            // The height at which the run's first number stands. The last number and the palaces
            // must share it exactly, which is what makes them one row.
            double rowY = 0;
            ASSERT_TRUE(after(Number(run.fromMm),
                              [&](const PlacedText& t) {
                                  rowY = t.y;
                                  return true;
                              }))
                << length << " from " << run.fromMm;
            ASSERT_TRUE(after(Number(run.toMm), [&](const PlacedText& t) { return t.y == rowY; }))
                << length << " to " << run.toMm;
            // The section for all three rulers lists ranges without palaces, since one range can
            // lie in a different palace on each ruler.
            if (length != 0) {
                std::u16string names;
                // A run can span several neighbouring palaces; their names are joined in order
                // with a comma and a blank, and none before the first.
                for (const int palace : run.palaces) {
                    names +=
                        (names.empty() ? u"" : u", ")
                        + ruler::PalaceName(ruler::PalaceFields(length, ruler::kUnicode, palace));
                }
                ASSERT_TRUE(after(
                    names, [&](const PlacedText& t) { return t.y == rowY && t.colour == kRed; }))
                    << length << " palaces " << run.fromMm;
            }
        }
    }
    // The height above the strip at the foot, in which no row of the table may stand.
    const double usable = surface.Height() - kPageFootTwips;
    for (const Page& page : plan) {
        for (const PlacedText& t : page.texts) {
            // The recording surface gives each character of a font the same width, so the right
            // edge is that width times the number of characters.
            const double right = t.x + RecordingPageSurface::CharWidth(t.font) * t.text.size();
            EXPECT_GE(t.x, 0);
            EXPECT_LE(right, surface.Width());
            // Compared by address, so the loop must go by reference: a copy would never be the
            // last element and the page number would fail the check.
            if (&t != &page.texts.back())  // the page's number stands in the foot
                EXPECT_LE(t.y + RecordingPageSurface::LineHeight(t.font), usable);
        }
    }
    // The page number is the last text of its page, counted from 1, as in "1 / 3".
    for (std::size_t p = 0; p < plan.size(); ++p)
        EXPECT_EQ(plan[p].texts.back().text, Number(p + 1) + u" / " + Number(plan.size()));
}

// Covers each ruler alone and all together, over short and long ranges; the 15000 mm end is the 15
// m a table goes to.
INSTANTIATE_TEST_SUITE_P(Ranges, GoodSizePagesTable,
                         testing::Values(TableCase{TableRuler::k522, 0, 3000},
                                         TableCase{TableRuler::k429, 700, 900},
                                         TableCase{TableRuler::k388, 0, 15000},
                                         TableCase{TableRuler::kAll, 0, 15000}));

// Rows go down a column, then into the next; a long table fills its pages.
TEST(GoodSizePages, ColumnsFillDownThenAcrossAndPagesFollow)
{
    const GoodTableRequest request{TableRuler::kAll, 0, 15000};
    RecordingPageSurface surface;
    const PagePlan plan = GoodSizePagePlan(request, kOptions, surface);
    // The table must overflow its first page, otherwise nothing is shown about pages that follow.
    ASSERT_GT(plan.size(), 1u);
    const Page& first = plan[0];
    // The 52.2 section is the first on the page, so its first two runs are expected to be
    // neighbouring rows of the first column.
    const std::vector<ruler::GoodMillimetreRun> runs = ruler::GoodMillimetreRuns(522, 0, 15000);
    // Gives the first text on the page equal to the number, or the end iterator, which has to be
    // ruled out before it is dereferenced.
    const auto at = [&](long long mm) {
        return std::find_if(first.texts.begin(), first.texts.end(),
                            [&](const PlacedText& t) { return t.text == Number(mm); });
    };
    const auto run0 = at(runs[0].fromMm);
    const auto run1 = at(runs[1].fromMm);
    ASSERT_NE(run0, first.texts.end());
    ASSERT_NE(run1, first.texts.end());
    // Numbers of different lengths start at different x, so alignment shows only at their right
    // edges.
    const auto right = [](const PlacedText& t) {
        return t.x + RecordingPageSurface::CharWidth(t.font) * t.text.size();
    };
    EXPECT_EQ(right(*run1), right(*run0));  // right-aligned in one column
    EXPECT_GT(run1->y, run0->y);
    // Each column has its own title over the palaces, so the titles on the page count the columns.
    const double xs = std::count_if(first.texts.begin(), first.texts.end(), [&](auto& t) {
        return t.text == PageTextsIn(ruler::kUnicode).palaces;
    });
    EXPECT_GE(xs, 2);  // columns side by side
}

// The texts of the section good on all three, from its heading to the next heading.
std::vector<std::u16string> OnAllTexts(const GoodTableRequest& request)
{
    RecordingPageSurface surface;
    std::vector<std::u16string> found;
    // Set by the section's heading and not cleared again, so the collected texts run to the end of
    // the plan; this section is the last one.
    bool in = false;
    for (const auto& [page, t] : Texts(GoodSizePagePlan(request, kOptions, surface))) {
        // Both font and wording are compared, so the same words in another font do not start the
        // section.
        if (t.font == PageFont::Heading && t.text == SheetTextsIn(ruler::kUnicode).goodOnAll) {
            in = true;
            continue;
        }
        // Leaves out the column titles and the page numbers. A page number is recognised by its "
        // / ", so a text containing that would be dropped as well.
        if (in && t.text != PageTextsIn(ruler::kUnicode).runFrom
            && t.text != PageTextsIn(ruler::kUnicode).runTo
            && t.text.find(u" / ") == std::u16string::npos)
            found.push_back(t.text);
    }
    return found;
}

// The sizes good on all three keep the margin of the request inside every
// run; a range with none names the nearest stretches outside it (within
// the 15 m a table goes to).
TEST(GoodSizePages, GoodOnAllKeepsTheMarginAndSaysWhenThereIsNone)
{
    struct Case {
        int fromMm, toMm;
        double marginMm;
        // The margin line comes first, then the first and last millimetre of each range in turn,
        // or a single text when there is none.
        std::vector<std::u16string> texts;
    };
    // Between 700 and 1000 the three rulers share about 804.4 to 814.7 mm, from the lower edge on
    // 42.9 to the upper one on 38.8. Margin 0 leaves the whole millimetres 805 to 814, and 2.5
    // leaves 807 to 812. Margin 5 leaves 809.4 to 809.7, which holds no whole millimetre, so the
    // neighbours outside are named. With 50 there is nothing to name on either side.
    const Case cases[] = {
        {700, 1000, 0, {u"Cách mép ít nhất (mm): 0", u"805", u"814"}},
        {700,
         1000,
         5,
         {u"Cách mép ít nhất (mm): 5", u"không có; gần nhất ngoài khoảng này: 471–477, 1053–1081"}},
        {700, 1000, 2.5, {u"Cách mép ít nhất (mm): 2,5", u"807", u"812"}},
        {1000, 1300, 5, {u"Cách mép ít nhất (mm): 5", u"1053", u"1081", u"1247", u"1275"}},
        {0, 20, 50, {u"Cách mép ít nhất (mm): 50", u"không có"}},
        {0, 20, 10, {u"Cách mép ít nhất (mm): 10", u"0", u"20"}},
        {14990,
         15000,
         5,
         {u"Cách mép ít nhất (mm): 5", u"không có; gần nhất ngoài khoảng này: 14827–14849"}},
    };
    for (const Case& c : cases) {
        const GoodTableRequest request{TableRuler::kAll, c.fromMm, c.toMm, c.marginMm};
        EXPECT_EQ(OnAllTexts(request), c.texts)
            << c.fromMm << " to " << c.toMm << ", margin " << c.marginMm;
    }
}

// The plan is made on one surface and drawn on another, so the drawing surface records nothing but
// the drawing itself.
TEST(GoodSizePages, DrawsEveryPageAndTheSectionsInOrder)
{
    const GoodTableRequest request{TableRuler::kAll, 0, 2000};
    RecordingPageSurface measure;
    const PagePlan plan = GoodSizePagePlan(request, kOptions, measure);
    RecordingPageSurface surface;
    EXPECT_EQ(DrawGoodSizePages(request, kOptions, surface), static_cast<int>(plan.size()));
    // The surface numbers its pages from 0, so the last index is one less than the count.
    EXPECT_EQ(surface.page + 1, static_cast<int>(plan.size()));
    std::vector<std::u16string> headings;
    for (const auto& t : surface.texts) {
        // Cut to 17 characters, which end just after the ruler's length in "Thước Lỗ Ban 52,2", so
        // what follows in the heading does not matter.
        if (t.font == PageFont::Heading && t.text.find(u"Thước Lỗ Ban") == 0)
            headings.push_back(t.text.substr(0, 17));
        if (t.font == PageFont::Heading && t.text == SheetTextsIn(ruler::kUnicode).goodOnAll)
            headings.push_back(t.text);
    }
    const std::vector<std::u16string> expected{u"Thước Lỗ Ban 52,2", u"Thước Lỗ Ban 42,9",
                                               u"Thước Lỗ Ban 38,8", u"Tốt trên cả ba thước"};
    // Equality of the whole list also demands that each heading is drawn exactly once over all the
    // pages.
    EXPECT_EQ(headings, expected);
}

// Stopped before its second page, the table has drawn its first and nothing
// of the others; the progress heard no more.
TEST(GoodSizePages, StopsBeforeThePageAsked)
{
    const GoodTableRequest request{TableRuler::kAll, 0, 15000};
    int told = 0;
    // During layout the count is still 0 and the answer is to go on. Once the count is known, page
    // 0 may be drawn and the question before page 1 is refused.
    const PageProgress stopAtTheSecond = [&](int pages, int count) {
        ++told;
        return count == 0 || pages < 1;
    };
    RecordingPageSurface whole;
    const int count = DrawGoodSizePages(request, kOptions, whole);
    // More than two pages, so that stopping at the second leaves further pages that must not be
    // drawn or asked about.
    ASSERT_GT(count, 2);
    RecordingPageSurface surface;
    // A stopped table gives 0, not the number of pages already drawn.
    EXPECT_EQ(DrawGoodSizePages(request, kOptions, surface, stopAtTheSecond), 0);
    EXPECT_EQ(told, count + 2);  // every page laid out, then pages 0 and 1 asked
    EXPECT_EQ(surface.page, 0);
    const auto onTheFirst = [](const auto& t) { return t.page == 0; };
    // The one page drawn before the stop must hold as many texts as the first page of an unstopped
    // table.
    EXPECT_EQ(static_cast<long>(surface.texts.size()),
              std::count_if(whole.texts.begin(), whole.texts.end(), onTheFirst));
}

}  // namespace
}  // namespace nox::window

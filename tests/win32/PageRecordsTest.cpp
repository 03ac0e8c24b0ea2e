// The printed pages as GDI draws them: each page on a metafile through the
// page surface nox.exe prints with, read back from the metafile's records and
// held against what the layer laid out and asked to be drawn.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/win32/MetafilePages.h"
#include "tests/win32/MetafileRecords.h"
#include "tests/win32/PageFixtures.h"
#include "tests/win32/RecordingPages.h"
#include "text/Utf8.h"
#include "win32/EmbeddedFonts.h"
#include "window/GoodSizePages.h"
#include "window/RulerStrip.h"
#include "window/SheetPages.h"
#include "window/Twips.h"

namespace nox::win32 {
namespace {

using window::PagePlan;
using window::PageSurface;

// The fonts nox.exe registers, carried by this program too.
class Fonts : public ::testing::Environment {
public:
    void SetUp() override { RegisterEmbeddedFonts(GetModuleHandleW(nullptr)); }
};
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new Fonts);

const PageGeometry kPage = PageWithin(kA4At600Dpi, kDotsPerInch, kDotsPerInch);

// The page is the paper less 15 mm each side, within what the printer can
// print on, in its units from the printable area's corner.
TEST(PageWithin, PaperLessTheMarginWithinThePrintableArea)
{
    struct Case {
        PaperArea area;
        int dotsPerInch;
        PageGeometry page;
    };
    // 15 mm: 354 dots at 600 dpi, 177 at 300.
    const Case cases[] = {
        {{{4961, 7016}, {0, 0}, {4961, 7016}}, 600, {600, 600, 354, 354, 4253, 6308}},
        // A laser printer's 4 mm unprintable edge.
        {{{4961, 7016}, {94, 94}, {4773, 6828}}, 600, {600, 600, 260, 260, 4253, 6308}},
        // A 20 mm edge, wider than the margin: the page is all the printable area.
        {{{2480, 3508}, {236, 236}, {2008, 3036}}, 300, {300, 300, 0, 0, 2008, 3036}},
    };
    for (const Case& c : cases) {
        const PageGeometry page = PageWithin(c.area, c.dotsPerInch, c.dotsPerInch);
        EXPECT_EQ(page.left, c.page.left);
        EXPECT_EQ(page.top, c.page.top);
        EXPECT_EQ(page.width, c.page.width);
        EXPECT_EQ(page.height, c.page.height);
    }
}

// The pages drawn on metafiles, with the plan they were drawn from and what
// the layer gave each page to write.
struct Drawn {
    PagePlan plan;
    std::vector<std::vector<RecordedText>> recorded;
    std::vector<MetafilePage> read;  // from each page's metafile
};

template <typename Plan> Drawn DrawOnMetafiles(ruler::ScriptIndex script, Plan makePlan)
{
    const window::PageOptions options{
        .script = script, .decimalMark = u',', .date = {2026, 12, 22}};
    Drawn drawn;
    MetafilePages pages(kA4At600Dpi, script, [&](PageSurface& gdi, const window::PageProgress&) {
        drawn.plan = makePlan(options, gdi);  // measured in the printer's fonts
        RecordingPages recording(gdi);
        window::DrawPagePlan(drawn.plan, options, recording);
        drawn.recorded = recording.pages;
    });
    for (HENHMETAFILE page : pages.Pages())
        drawn.read.push_back(ReadMetafile(page));
    return drawn;
}

int Dots(double twips, int dotsPerInch)
{
    return static_cast<int>(std::nearbyint(twips / window::TwipsPerPixelAt(dotsPerInch)));
}

std::u16string FaceOf(ruler::ScriptIndex script)
{
    return reinterpret_cast<const char16_t*>(script == ruler::kTcvn3 ? kTcvn3Face : kSansFace);
}

bool IsBold(window::PageFont font) { return window::PageFontPoints(font).bold; }

std::string Narrow(const std::u16string& text) { return text::Utf8FromUtf16(text); }

// Every text the layer asked for is on its page's metafile, in the order
// asked, at its place in printer dots, in its colour, in the script's font
// and the page font's weight; and the page's first texts are the plan's.
void ExpectDrawnAsLaidOut(const Drawn& drawn, ruler::ScriptIndex script)
{
    ASSERT_EQ(drawn.read.size(), drawn.plan.size());
    ASSERT_EQ(drawn.recorded.size(), drawn.plan.size());
    for (std::size_t p = 0; p < drawn.plan.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<RecordedText>& asked = drawn.recorded[p];
        const std::vector<MetafileText>& read = drawn.read[p].texts;
        ASSERT_EQ(read.size(), asked.size());
        ASSERT_GE(asked.size(), drawn.plan[p].texts.size());
        for (std::size_t t = 0; t < asked.size(); ++t) {
            SCOPED_TRACE(Narrow(asked[t].text));
            EXPECT_EQ(read[t].text, asked[t].text);
            EXPECT_EQ(read[t].at.x, kPage.left + Dots(asked[t].x, kPage.dotsPerInchX));
            EXPECT_EQ(read[t].at.y, kPage.top + Dots(asked[t].y, kPage.dotsPerInchY));
            EXPECT_EQ(read[t].colour, ToColorRef(asked[t].colour));
            EXPECT_EQ(read[t].face, FaceOf(script));
            EXPECT_EQ(read[t].bold, IsBold(asked[t].font));
        }
        for (std::size_t t = 0; t < drawn.plan[p].texts.size(); ++t) {
            EXPECT_EQ(asked[t].text, drawn.plan[p].texts[t].text);
            EXPECT_EQ(asked[t].x, drawn.plan[p].texts[t].x);
        }
    }
}

// Each strip's marker is a red upright line at its size, from the strip's top
// to its bottom, in printer dots.
void ExpectMarkersAtTheirSizes(const Drawn& drawn)
{
    constexpr LONG kRounding = 1;  // a dot either way
    const auto within = [](LONG dots, double twips, int offset, int dotsPerInch) {
        return std::abs(dots - (offset + Dots(twips, dotsPerInch))) <= kRounding;
    };
    std::size_t strips = 0;
    for (std::size_t p = 0; p < drawn.plan.size(); ++p) {
        for (const window::PlacedStrip& strip : drawn.plan[p].strips) {
            const window::StripMarker marker = window::MarkerOf(strip);
            const auto isMarker = [&](const MetafileLine& line) {
                return line.colour == ToColorRef(window::kRed) && line.from.x == line.to.x
                       && within(line.from.x, marker.x, kPage.left, kPage.dotsPerInchX)
                       && within(line.from.y, marker.top, kPage.top, kPage.dotsPerInchY)
                       && within(line.to.y, marker.bottom, kPage.top, kPage.dotsPerInchY);
            };
            EXPECT_TRUE(std::ranges::any_of(drawn.read[p].lines, isMarker))
                << "page " << p + 1 << ", the strip of " << strip.sizeMm << " mm";
            ++strips;
        }
    }
    EXPECT_GT(strips, 0u);
}

// Where, page by page, the text was read back whole.
std::vector<std::size_t> PagesWith(const Drawn& drawn, const std::u16string& whole)
{
    std::vector<std::size_t> found;
    for (std::size_t p = 0; p < drawn.read.size(); ++p) {
        for (const MetafileText& text : drawn.read[p].texts) {
            if (text.text == whole)
                found.push_back(p);
        }
    }
    return found;
}

// Page n of N reads "n / N", on that page only.
void ExpectNumbered(const Drawn& drawn)
{
    const std::size_t count = drawn.read.size();
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n) + " / " + std::to_string(count);
        EXPECT_EQ(PagesWith(drawn, std::u16string(number.begin(), number.end())),
                  std::vector<std::size_t>{n - 1});
    }
}

class PagesInScript : public ::testing::TestWithParam<ruler::ScriptIndex> {};

TEST_P(PagesInScript, SheetIsWrittenOnMetafilesAsLaidOut)
{
    const window::Sheet sheet = FewItems();
    const Drawn drawn =
        DrawOnMetafiles(GetParam(), [&sheet](const window::PageOptions& o, PageSurface& s) {
            return window::SheetPagePlan(sheet, o, s);
        });
    ExpectDrawnAsLaidOut(drawn, GetParam());
    ExpectNumbered(drawn);
    ExpectMarkersAtTheirSizes(drawn);
}

TEST_P(PagesInScript, GoodSizeTableIsWrittenOnMetafilesAsLaidOut)
{
    const window::GoodTableRequest request = kTable;
    const Drawn drawn =
        DrawOnMetafiles(GetParam(), [&request](const window::PageOptions& o, PageSurface& s) {
            return window::GoodSizePagePlan(request, o, s);
        });
    ExpectDrawnAsLaidOut(drawn, GetParam());
    ExpectNumbered(drawn);
}

INSTANTIATE_TEST_SUITE_P(EveryScript, PagesInScript,
                         ::testing::Values(ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3));

// Vietnamese letters reach the metafile as they are, in the Unicode script;
// the title heads the first page, and each item is on one page.
TEST(SheetPages, LabelsAndTitleAreReadBackWithTheirLetters)
{
    const window::Sheet sheet = FewItems();
    const Drawn drawn =
        DrawOnMetafiles(ruler::kUnicode, [&sheet](const window::PageOptions& o, PageSurface& s) {
            return window::SheetPagePlan(sheet, o, s);
        });
    EXPECT_EQ(PagesWith(drawn, sheet.title), std::vector<std::size_t>{0});
    for (const window::SheetItem& item : sheet.items)
        EXPECT_EQ(PagesWith(drawn, item.label).size(), 1u) << Narrow(item.label);
}

// 300 items: as many metafiles as the plan has pages, each numbered "n / N",
// and every item on one page only, in the sheet's order.
TEST(SheetPages, ThreeHundredItemsFillTheirPagesWhole)
{
    const window::Sheet sheet = ManyItems(300);
    const Drawn drawn =
        DrawOnMetafiles(ruler::kUnicode, [&sheet](const window::PageOptions& o, PageSurface& s) {
            return window::SheetPagePlan(sheet, o, s);
        });
    const std::size_t count = drawn.read.size();
    ASSERT_EQ(count, drawn.plan.size());
    RecordProperty("pages", static_cast<int>(count));
    // Each item's block is taller than a tenth of a page and shorter than a
    // page: more than 30 pages, fewer than 300.
    EXPECT_GT(count, 30u);
    EXPECT_LT(count, 300u);
    ExpectNumbered(drawn);
    std::size_t lastPage = 0;
    for (const window::SheetItem& item : sheet.items) {
        const std::vector<std::size_t> pages = PagesWith(drawn, item.label);
        ASSERT_EQ(pages.size(), 1u) << Narrow(item.label);
        EXPECT_GE(pages.front(), lastPage) << Narrow(item.label);
        lastPage = pages.front();
    }
    EXPECT_EQ(lastPage, count - 1);
}

}  // namespace
}  // namespace nox::win32

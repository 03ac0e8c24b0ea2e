/*
 * Lays runs of text into blocks and blocks into pages, in twips. A PageBlock places its content
 * from its own top at 0, and PageFlow::Keep shifts a copy of it down to the first free height of
 * the page. Without a done callback the pages are gathered and numbered in Finish; with one,
 * HandOn numbers each full page and lets it go. Finish must follow the last block, or the last
 * page is never handed on.
 */
#include "window/PageFlow.h"

#include <algorithm>
#include <string>

#include "window/RulerCaptions.h"
#include "window/RulerStrip.h"

namespace nox::window {
namespace {

constexpr double kRuleTwips = 10;
constexpr double kRuleGapTwips = 60;

std::u16string Whole(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

void Shift(Page& page, double dy)
{
    for (PlacedRectangle& r : page.rectangles)
        r.y += dy;
    for (PlacedText& t : page.texts)
        t.y += dy;
    for (PlacedStrip& s : page.strips)
        s.y += dy;
}

void Append(Page& to, const Page& from)
{
    to.rectangles.insert(to.rectangles.end(), from.rectangles.begin(), from.rectangles.end());
    to.texts.insert(to.texts.end(), from.texts.begin(), from.texts.end());
    to.strips.insert(to.strips.end(), from.strips.begin(), from.strips.end());
}

}  // namespace

PageBlock::PageBlock(PageSurface& measure, double width) : surface(measure), width(width) {}

// Measured on an accented capital and a letter with a tail, so the height does not hang on the
// words of the line. The surface is left with this font set.
double PageBlock::LineHeight(PageFont font) const
{
    surface.SetFont(font);
    return surface.TextHeight(u"Ág");
}

void PageBlock::Run(std::u16string_view text, PageFont font, Bgr colour, bool underline)
{
    surface.SetFont(font);
    // A gap between runs never starts a line, nor is carried to the next.
    if (text.find_first_not_of(u' ') == std::u16string_view::npos) {
        // Spaces at x 0 or past the width are dropped, and an empty run ends up here too.
        if (x > 0 && x + surface.TextWidth(text) <= width)
            Word(text, font, colour, underline);
        return;
    }
    if (x > 0 && x + surface.TextWidth(text) > width)
        EndLine();
    if (surface.TextWidth(text) <= width - x) {
        Word(text, font, colour, underline);
        return;
    }
    // Too wide for a whole line: word by word, each with the space after it.
    std::size_t start = 0;
    // A single word wider than the line is not broken: at x 0 no line is ended, and the word runs
    // past the width.
    while (start < text.size()) {
        std::size_t end = text.find(u' ', start);
        end = end == std::u16string_view::npos ? text.size() : end + 1;
        const std::u16string_view word = text.substr(start, end - start);
        surface.SetFont(font);
        if (x > 0 && x + surface.TextWidth(word) > width)
            EndLine();
        Word(word, font, colour, underline);
        start = end;
    }
}

void PageBlock::Word(std::u16string_view text, PageFont font, Bgr colour, bool underline)
{
    surface.SetFont(font);
    const double w = surface.TextWidth(text);
    content.texts.push_back({x, y, font, colour, underline, std::u16string(text)});
    x += w;
    lineHeight = std::max(lineHeight, LineHeight(font));
}

void PageBlock::Reserve(double runsWidth)
{
    if (x > 0 && x + runsWidth > width)
        EndLine();
}

// With nothing on the line lineHeight is 0, so a second call leaves y alone; Space, Rule and Strip
// can call it without asking.
void PageBlock::EndLine()
{
    y += lineHeight;
    x = 0;
    lineHeight = 0;
}

void PageBlock::Space(double twips)
{
    EndLine();
    y += twips;
}

void PageBlock::Rule(Bgr colour)
{
    EndLine();
    y += kRuleGapTwips;
    content.rectangles.push_back({0, y, width, kRuleTwips, colour, true});
    y += kRuleTwips + kRuleGapTwips;
}

void PageBlock::Strip(double rulerLength, double sizeMm)
{
    EndLine();
    content.strips.push_back(StripAround(rulerLength, sizeMm, 0, y, width));
    y += content.strips.back().height;
}

// The place counts from the block's top, not from the current line. The first text of a table row
// may already move y below itself, so a caller that places a row by LineTop must read it before
// the first Put.
void PageBlock::Put(double atX, double atY, std::u16string_view text, PageFont font, Bgr colour)
{
    content.texts.push_back({atX, atY, font, colour, false, std::u16string(text)});
    bottom = std::max(bottom, atY + LineHeight(font));
    if (bottom > y) {
        y = bottom;
        x = 0;
        lineHeight = 0;
    }
}

// Counts a line not yet ended, so a block can be kept without a last EndLine.
double PageBlock::Height() const { return std::max(y + lineHeight, bottom); }

PageFlow::PageFlow(PageSurface& measure)
    : surface(measure),
      width(measure.Width()),
      height(measure.Height() - kPageFootTwips)
{}

PageFlow::PageFlow(PageSurface& measure, PageDone done, int count) : PageFlow(measure)
{
    this->done = std::move(done);
    this->count = count;
}

void PageFlow::Keep(const PageBlock& block)
{
    if (stopped)
        return;
    // A page still at y 0 takes a block of whatever height; starting another would leave a blank
    // page before a block that is too tall.
    const bool pageStarted = !plan.empty() && y > 0;
    if (plan.empty() || (pageStarted && y + block.Height() > height))
        StartPage();
    // StartPage may have handed on the previous page and been told to stop.
    if (stopped)
        return;
    Page placed = block.Content();
    Shift(placed, y);
    Append(plan.back(), placed);
    y += block.Height();
}

double PageFlow::Room() const { return plan.empty() ? height : height - y; }

void PageFlow::NewPage()
{
    if (!stopped)
        StartPage();
}

void PageFlow::StartPage()
{
    if (done && !plan.empty())
        HandOn();
    plan.emplace_back();
    y = 0;
}

void PageFlow::HandOn()
{
    Page& page = plan.back();
    // handed is still this page's index from 0, so it is raised only after the numbering.
    if (count > 0)
        Number(page, handed, count);
    ++handed;
    stopped = !done(page);
    plan.clear();
}

// n counts from 0: n 0 of 3 pages gives "1 / 3", centred in the width.
void PageFlow::Number(Page& page, int n, int pages) const
{
    surface.SetFont(PageFont::Small);
    const double footY = surface.Height() - surface.TextHeight(u"1");
    const std::u16string number = Whole(n + 1) + u" / " + Whole(pages);
    page.texts.push_back(
        {(width - surface.TextWidth(number)) / 2, footY, PageFont::Small, kBlack, false, number});
}

PagePlan PageFlow::Finish()
{
    if (stopped)
        return {};
    if (plan.empty() && handed == 0)
        plan.emplace_back();
    if (done) {
        if (!plan.empty())
            HandOn();
        return {};
    }
    const int pages = static_cast<int>(plan.size());
    for (int n = 0; n < pages; ++n)
        Number(plan[n], n, pages);
    // plan is a member, so without the move its pages would be copied.
    return std::move(plan);
}

// layOut runs twice and must lay out the same pages both times, as the numbers of the second run
// use the count of the first.
int DrawFlowingPages(const PageLayout& layOut, const PageOptions& options, PageSurface& surface,
                     const PageProgress& progress)
{
    int count = 0;
    PageFlow counting(
        surface,
        [&](const Page&) {
            ++count;
            return !progress || progress(count, 0);
        },
        0);
    layOut(counting);
    // The last page reaches the callback only here; without this call the count would be one
    // short.
    counting.Finish();
    if (counting.Stopped())
        return 0;

    const RulerCaptions captions = MakeRulerCaptions(options.decimalMark);
    int drawn = 0;
    PageFlow drawing(
        surface,
        [&](const Page& page) {
            if (progress && !progress(drawn, count))
                return false;
            if (drawn > 0)
                surface.NewPage();
            DrawPage(page, options, captions, surface);
            ++drawn;
            return true;
        },
        count);
    layOut(drawing);
    drawing.Finish();
    return drawing.Stopped() ? 0 : drawn;
}

}  // namespace nox::window

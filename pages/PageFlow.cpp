/*
 * Lays out texts, rules and strips in blocks, then stacks the blocks on pages. A PageBlock
 * collects items placed from its own top and uses the surface only to measure them. PageFlow::Keep
 * shifts a copy of those items to their place on a page; Finish comes last, as it adds the page
 * numbers and gives the plan away.
 */
#include "pages/PageFlow.h"

#include <algorithm>
#include <string>

#include "pages/RulerStrip.h"

namespace nox::pages {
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

double PageBlock::LineHeight(PageFont font) const
{
    // This changes the shared surface's font, so the other methods set their own font again before
    // they measure.
    surface.SetFont(font);
    return surface.TextHeight(u"Ág");
}

void PageBlock::Run(std::u16string_view text, PageFont font, drawing::Bgr colour, bool underline)
{
    surface.SetFont(font);
    // A gap between runs never starts a line, nor is carried to the next.
    if (text.find_first_not_of(u' ') == std::u16string_view::npos) {
        if (x > 0 && x + surface.TextWidth(text) <= width)
            Word(text, font, colour, underline);
        return;
    }
    // With width 1000 and x at 700, a run of 400 moves whole to the next line; one of 1200 also
    // ends the line, then wraps below from x = 0.
    if (x > 0 && x + surface.TextWidth(text) > width)
        EndLine();
    if (surface.TextWidth(text) <= width - x) {
        Word(text, font, colour, underline);
        return;
    }
    // Too wide for a whole line: word by word, each with the space after it.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u' ', start);
        // The end lies past the space, so each pass moves on by at least one character, even over
        // double spaces.
        end = end == std::u16string_view::npos ? text.size() : end + 1;
        const std::u16string_view word = text.substr(start, end - start);
        surface.SetFont(font);
        if (x > 0 && x + surface.TextWidth(word) > width)
            EndLine();
        Word(word, font, colour, underline);
        start = end;
    }
}

void PageBlock::Word(std::u16string_view text, PageFont font, drawing::Bgr colour, bool underline)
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

void PageBlock::EndLine()
{
    // On an empty line lineHeight is 0, so a second EndLine adds no height.
    y += lineHeight;
    x = 0;
    lineHeight = 0;
}

void PageBlock::Space(double twips)
{
    EndLine();
    y += twips;
}

void PageBlock::Rule(drawing::Bgr colour)
{
    EndLine();
    // A rule takes 60 + 10 + 60 = 130 twips of height.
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

void PageBlock::Put(double atX, double atY, std::u16string_view text, PageFont font,
                    drawing::Bgr colour)
{
    content.texts.push_back({atX, atY, font, colour, false, std::u16string(text)});
    // The first text of a table row already moves y, and so LineTop, below it; read the row's top
    // once, before its first Put.
    bottom = std::max(bottom, atY + LineHeight(font));
    if (bottom > y) {
        y = bottom;
        x = 0;
        lineHeight = 0;
    }
}

// Counts the line still being written, so a block needs no closing EndLine.
double PageBlock::Height() const { return std::max(y + lineHeight, bottom); }

PageFlow::PageFlow(PageSurface& measure)
    : surface(measure),
      width(measure.Width()),
      height(measure.Height() - kPageFootTwips)
{}

void PageFlow::Keep(const PageBlock& block)
{
    // A page with nothing on it yet takes the block even if it is too tall, which avoids leaving a
    // blank page before it. With height 10000 and y at 7000, a block of 4000 starts a new page.
    const bool pageStarted = !plan.empty() && y > 0;
    if (plan.empty() || (pageStarted && y + block.Height() > height)) {
        plan.emplace_back();
        y = 0;
    }
    // Shifting a copy leaves the block's own coordinates counted from 0.
    Page placed = block.Content();
    Shift(placed, y);
    Append(plan.back(), placed);
    y += block.Height();
}

double PageFlow::Room() const { return plan.empty() ? height : height - y; }

void PageFlow::NewPage()
{
    plan.emplace_back();
    y = 0;
}

PagePlan PageFlow::Finish()
{
    if (plan.empty())
        plan.emplace_back();
    // The total is known only once the blocks are placed, so the numbers are written here.
    const int count = static_cast<int>(plan.size());
    surface.SetFont(PageFont::Small);
    // Measured from the surface's full height, which puts the number in the foot that the flow's
    // own height leaves out.
    const double footY = surface.Height() - surface.TextHeight(u"1");
    for (int n = 0; n < count; ++n) {
        const std::u16string number = Whole(n + 1) + u" / " + Whole(count);
        plan[n].texts.push_back({(width - surface.TextWidth(number)) / 2, footY, PageFont::Small,
                                 drawing::kBlack, false, number});
    }
    // The plan is a member, so a plain return would copy it; the flow is finished after this.
    return std::move(plan);
}

}  // namespace nox::pages

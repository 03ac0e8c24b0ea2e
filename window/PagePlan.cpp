/*
 * Draws pages whose contents already have their places, setting pen, font and colour on the
 * surface as it goes. DrawPagePlan walks a finished plan and asks progress before each page.
 * DrawPage does a single page, so a flow that hands its pages on one by one can use it too.
 */
#include "window/PagePlan.h"

#include <string>

#include "window/RulerCaptions.h"
#include "window/RulerStrip.h"

namespace nox::window {
namespace {

constexpr int kThinPenPixels = 1;

// 7 gives "07" and 12 gives "12"; the year in DateText is not padded.
std::u16string TwoDigits(int n)
{
    const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

void DrawPage(const Page& page, const PageOptions& options, const RulerCaptions& captions,
              PageSurface& surface)
{
    surface.SetPenWidth(kThinPenPixels);
    for (const PlacedRectangle& r : page.rectangles) {
        if (r.filled)
            surface.FillRectangle(r.x, r.y, r.width, r.height, r.colour);
        else
            surface.FrameRectangle(r.x, r.y, r.width, r.height, r.colour);
    }
    for (const PlacedText& t : page.texts) {
        surface.SetFont(t.font);
        surface.SetTextColour(t.colour);
        surface.SetTextPosition(t.x, t.y);
        surface.DrawText(t.text);
        // A text 200 twips high is underlined 180 below its top.
        if (t.underline) {
            // Under the letters, above the line below.
            const double y = t.y + surface.TextHeight(t.text) * 0.9;
            surface.Line(t.x, y, t.x + surface.TextWidth(t.text), y, t.colour);
        }
    }
    for (const PlacedStrip& strip : page.strips)
        DrawStrip(surface, strip, options.script, captions);
    // Otherwise the colour of the last text would stay set for whatever is drawn next.
    surface.SetTextColour(kBlack);
}

std::u16string DateText(const CalendarDate& date)
{
    const std::string year = std::to_string(date.year);
    return TwoDigits(date.day) + u"/" + TwoDigits(date.month) + u"/"
           + std::u16string(year.begin(), year.end());
}

int DrawPagePlan(const PagePlan& plan, const PageOptions& options, PageSurface& surface,
                 const PageProgress& progress)
{
    const RulerCaptions captions = MakeRulerCaptions(options.decimalMark);
    const int count = static_cast<int>(plan.size());
    for (int n = 0; n < count; ++n) {
        // For three pages it is asked with 0, 1 and 2 of 3. An empty function is skipped, as
        // calling it would throw.
        if (progress && !progress(n, count))
            return 0;
        if (n > 0)
            surface.NewPage();
        DrawPage(plan[n], options, captions, surface);
    }
    return static_cast<int>(plan.size());
}

}  // namespace nox::window

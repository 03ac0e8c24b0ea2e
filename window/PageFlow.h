// How texts and strips are put on pages: runs of text go left to right and
// wrap at the page's width, a block is kept whole on one page, and every page
// ends with its number "n / N" at the foot.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "window/PagePlan.h"
#include "window/PageSurface.h"

namespace nox::window {

// The foot of a page holds its number; blocks stay above it.
inline constexpr double kPageFootTwips = 400;

// A block being written, with its own top at 0. The surface measures texts.
class PageBlock {
public:
    PageBlock(PageSurface& measure, double width);

    // A run of text after the last on the line, or at the start of the next
    // line when it does not fit; a run wider than a line wraps at its spaces.
    void Run(std::u16string_view text, PageFont font, Bgr colour = kBlack, bool underline = false);
    // Ends the line unless the runs of that width fit on what is left of it.
    void Reserve(double runsWidth);
    // The next run starts a line, below the tallest run of this one.
    void EndLine();
    void Space(double twips);  // ends the line and leaves a gap under it
    void Rule(Bgr colour);     // a thin line across the block, on a line of its own
    void Strip(double rulerLength, double sizeMm);
    // A text at a place of its own, for tables; the lines run on below it.
    void Put(double x, double y, std::u16string_view text, PageFont font, Bgr colour = kBlack);
    double FontHeight(PageFont font) const { return LineHeight(font); }
    // The top of the line the next run goes on.
    double LineTop() const { return y; }

    double Height() const;
    const Page& Content() const { return content; }

private:
    void Word(std::u16string_view text, PageFont font, Bgr colour, bool underline);
    double LineHeight(PageFont font) const;

    PageSurface& surface;
    double width;
    Page content;
    double x = 0;
    double y = 0;           // the current line's top
    double lineHeight = 0;  // of the current line so far
    double bottom = 0;      // of the texts put at their own places
};

// Blocks one after another down the pages.
class PageFlow {
public:
    // Takes a complete page, numbered; false stops the flow.
    using PageDone = std::function<bool(const Page& page)>;

    // Keeps every page until Finish.
    explicit PageFlow(PageSurface& measure);
    // Hands every page to done as soon as it is complete, numbered out of
    // count (unnumbered when count is 0), and keeps none: only the page being
    // filled is held, however long the pages run.
    PageFlow(PageSurface& measure, PageDone done, int count);

    // Once done has said stop, blocks and pages are no longer taken; what
    // lays the pages out may stop too.
    bool Stopped() const { return stopped; }

    double Width() const { return width; }
    // On the current page when it fits, else at the top of a new one; a block
    // taller than a page starts a page of its own and runs past its foot.
    void Keep(const PageBlock& block);
    // The height left above the foot of the current page (a whole page when
    // none is started).
    double Room() const;
    void NewPage();
    // The pages with their numbers; one empty page at least. When pages are
    // handed on, the last is handed on and none are left.
    PagePlan Finish();

private:
    void StartPage();
    void HandOn();
    void Number(Page& page, int n, int count) const;

    PageSurface& surface;
    double width;
    double height;
    PageDone done;
    int count = 0;
    int handed = 0;  // pages handed on so far
    bool stopped = false;
    PagePlan plan;  // the pages kept; the page being filled when they are handed on
    double y = 0;
};

// The layout of some pages on a flow.
using PageLayout = std::function<void(PageFlow& flow)>;

// Lays the pages out twice on the surface: once to count them, then to draw
// each as soon as it is complete, so that one page at a time is held. Returns
// the page count, or 0 when progress stopped the making.
int DrawFlowingPages(const PageLayout& layOut, const PageOptions& options, PageSurface& surface,
                     const PageProgress& progress);

}  // namespace nox::window

// How texts and strips are put on pages: runs of text go left to right and
// wrap at the page's width, a block is kept whole on one page, and every page
// ends with its number "n / N" at the foot.
#pragma once

#include <string>
#include <string_view>

#include "pages/PagePlan.h"
#include "pages/PageSurface.h"

namespace nox::pages {

// The foot of a page holds its number; blocks stay above it.
inline constexpr double kPageFootTwips = 400;

// A block being written, with its own top at 0. The surface measures texts.
class PageBlock {
public:
    PageBlock(PageSurface& measure, double width);

    // A run of text after the last on the line, or at the start of the next
    // line when it does not fit; a run wider than a line wraps at its spaces.
    void Run(std::u16string_view text, PageFont font, drawing::Bgr colour = drawing::kBlack,
             bool underline = false);
    // Ends the line unless the runs of that width fit on what is left of it.
    void Reserve(double runsWidth);
    // The next run starts a line, below the tallest run of this one.
    void EndLine();
    void Space(double twips);        // ends the line and leaves a gap under it
    void Rule(drawing::Bgr colour);  // a thin line across the block, on a line of its own
    void Strip(double rulerLength, double sizeMm);
    // A text at a place of its own, for tables; the lines run on below it.
    void Put(double x, double y, std::u16string_view text, PageFont font,
             drawing::Bgr colour = drawing::kBlack);
    double FontHeight(PageFont font) const { return LineHeight(font); }
    // The top of the line the next run goes on.
    double LineTop() const { return y; }

    double Height() const;
    const Page& Content() const { return content; }

private:
    void Word(std::u16string_view text, PageFont font, drawing::Bgr colour, bool underline);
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
    explicit PageFlow(PageSurface& measure);

    double Width() const { return width; }
    // On the current page when it fits, else at the top of a new one; a block
    // taller than a page starts a page of its own and runs past its foot.
    void Keep(const PageBlock& block);
    // The height left above the foot of the current page (a whole page when
    // none is started).
    double Room() const;
    void NewPage();
    // The pages with their numbers; one empty page at least.
    PagePlan Finish();

private:
    PageSurface& surface;
    double width;
    double height;
    PagePlan plan;
    double y = 0;
};

}  // namespace nox::pages

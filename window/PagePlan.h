// Printed pages laid out before they are drawn: every text, rectangle and
// ruler strip at its place in twips, page by page, so that the page count and
// the page numbers are known before the first page is drawn, and a test can
// ask where anything stands.
#pragma once

#include <string>
#include <vector>

#include "ruler/Script.h"
#include "window/PageProgress.h"
#include "window/PageSurface.h"

namespace nox::window {

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// What the pages are written in and dated with.
struct PageOptions {
    ruler::ScriptIndex script = ruler::kUnicode;
    char16_t decimalMark = u',';
    CalendarDate date;
};

struct PlacedText {
    double x, y;  // top-left corner
    PageFont font;
    Bgr colour;
    bool underline;
    std::u16string text;  // in the pages' script, TCVN3 as its codes
};

struct PlacedRectangle {
    double x, y, width, height;
    Bgr colour;
    bool filled;  // otherwise framed with a one-pixel pen
};

// A ruler drawn around a size, in a band of the page (see RulerStrip.h).
struct PlacedStrip {
    double x, y, width, height;
    double rulerLength;
    double sizeMm;
};

struct Page {
    std::vector<PlacedRectangle> rectangles;
    std::vector<PlacedText> texts;  // in reading order
    std::vector<PlacedStrip> strips;
};

using PagePlan = std::vector<Page>;

// "22/12/2026".
std::u16string DateText(const CalendarDate& date);

struct RulerCaptions;

// Draws one page on the surface's current page: rectangles first, then
// texts, then strips.
void DrawPage(const Page& page, const PageOptions& options, const RulerCaptions& captions,
              PageSurface& surface);

// Draws every page with a new page between two; returns the number of pages,
// or 0 when progress stopped the drawing.
int DrawPagePlan(const PagePlan& plan, const PageOptions& options, PageSurface& surface,
                 const PageProgress& progress = {});

}  // namespace nox::window

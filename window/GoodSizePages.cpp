/*
 * Turns a request into tables on paper: LayOut writes a heading block, has Sections compute the
 * rows of each table, and lets Table measure, break into columns and place them. Both entry points
 * run that same LayOut, one to get a plan and one to draw, so the two come from the same steps. A
 * PageBlock is filled first and becomes part of the pages only with flow.Keep. The PageSurface
 * passed as measure holds the current font as shared state, so SetFont has to come before the
 * TextWidth calls that depend on it.
 */
#include "window/GoodSizePages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ruler/AllowedOnAll.h"
#include "ruler/Captions.h"
#include "ruler/GoodMillimetres.h"
#include "ruler/PalaceFields.h"
#include "ruler/PalaceMeanings.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "window/PageFlow.h"
#include "window/PageTexts.h"
#include "window/SheetTexts.h"

namespace nox::window {
namespace {

constexpr double kCellGapTwips = 200;
constexpr double kColumnGapTwips = 500;
constexpr int kMostColumns = 6;
constexpr double kSectionGapTwips = 200;

// Copies the digits one by one into UTF-16, which works because std::to_string gives only ASCII
// digits and a minus sign.
std::u16string Whole(std::int64_t n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

struct Row {
    std::u16string from, to, palaces;
};

// One table: the runs of one ruler, or of all three at once.
struct Section {
    std::u16string title;
    std::vector<Row> rows;
    // False for the table of all three rulers: its rows carry no palace names, and its palaces
    // heading is left blank.
    bool withPalaces;
    std::u16string note;   // a line under the title; may be empty
    std::u16string empty;  // what the table says when it has no rows
};

std::u16string RangeText(const ruler::WholeMmRange& range)
{
    return Whole(range.first) + u"\u2013" + Whole(range.last);
}

// "không có; gần nhất ngoài khoảng này: 471–477, 1053–1081": the nearest
// stretches good on all three below and above a range that holds none.
std::u16string NoneOnAll(const GoodTableRequest& request, const PageTexts& texts)
{
    // Holds up to two ranges, below first. The search below is cut at the good length it found, so
    // the last range is the stretch ending there: with 477 found, 471–477. The search above starts
    // at its find, so there the first range is wanted. Neither list can be empty, as the length
    // found is itself allowed.
    std::vector<ruler::WholeMmRange> nearest;
    if (const std::optional<int> below =
            ruler::NearestAllowedOnAll(request.fromMm, -1, 0, kLongestTableMm, request.marginMm))
        nearest.push_back(ruler::AllowedOnAllRanges(0, *below, request.marginMm).back());
    if (const std::optional<int> above =
            ruler::NearestAllowedOnAll(request.toMm, +1, 0, kLongestTableMm, request.marginMm))
        nearest.push_back(
            ruler::AllowedOnAllRanges(*above, kLongestTableMm, request.marginMm).front());
    std::u16string text = texts.none;
    // The label goes before the first range only, whichever side it is from; when neither side has
    // one, the text stays the plain "none".
    for (std::size_t i = 0; i < nearest.size(); ++i)
        text += (i == 0 ? u"; " + texts.nearestOutside + u" " : u", ") + RangeText(nearest[i]);
    return text;
}

Section RulerSection(double rulerLength, const GoodTableRequest& request,
                     const PageOptions& options)
{
    Section section{
        ruler::FormOf(ruler::RulerCaptionText(rulerLength, options.decimalMark), options.script),
        {},
        true,
        {},
        PageTextsIn(options.script).none};
    for (const ruler::GoodMillimetreRun& run :
         ruler::GoodMillimetreRuns(rulerLength, request.fromMm, request.toMm)) {
        // A run may pass through several palaces; their names are joined in the order of the run.
        std::u16string names;
        for (const int palace : run.palaces) {
            if (!names.empty())
                names += u", ";
            names += ruler::PalaceName(ruler::PalaceFields(rulerLength, options.script, palace));
        }
        section.rows.push_back({Whole(run.fromMm), Whole(run.toMm), names});
    }
    return section;
}

// The sizes good on all three rulers and the margin inside a run on each.
Section AllSection(const GoodTableRequest& request, const PageOptions& options)
{
    const SheetTexts texts = SheetTextsIn(options.script);
    // The note shows the margin after MarginWithinLimits, so a setting beyond the limits is not
    // printed as it was given. The last field stays empty until it is known that there are no
    // rows.
    Section section{
        texts.goodOnAll,
        {},
        false,
        texts.margin + u' '
            + MillimetreText(ruler::MarginWithinLimits(request.marginMm), options.decimalMark),
        {}};
    for (const ruler::WholeMmRange& range :
         ruler::AllowedOnAllRanges(request.fromMm, request.toMm, request.marginMm))
        section.rows.push_back({Whole(range.first), Whole(range.last), {}});
    if (section.rows.empty())
        section.empty = NoneOnAll(request, PageTextsIn(options.script));
    return section;
}

// A single ruler gives one table. kAll has no length of its own, so it never reaches RulerLengthOf
// here but becomes one table per ruler, followed by the one for all of them.
std::vector<Section> Sections(const GoodTableRequest& request, const PageOptions& options)
{
    if (request.ruler != TableRuler::kAll)
        return {RulerSection(RulerLengthOf(request.ruler), request, options)};
    std::vector<Section> sections;
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        sections.push_back(RulerSection(kind.length, request, options));
    sections.push_back(AllSection(request, options));
    return sections;
}

// The widths of a section's three cells, the widest of heading and rows.
struct Cells {
    double from, to, palaces;
    // With cells of 300, 300 and 1000 twips this is 300 + 200 + 300 + 200 + 1000 = 2000. The
    // second gap counts even when there are no palaces.
    double Column() const { return from + kCellGapTwips + to + kCellGapTwips + palaces; }
};

// Headings are measured in the heading font and rows in the body font, as PutRow draws them. All
// rows of the section are measured, not just one page's, so the columns keep their places from
// page to page.
Cells CellsOf(const Section& section, const PageTexts& texts, PageSurface& measure)
{
    measure.SetFont(PageFont::Heading);
    Cells cells{measure.TextWidth(texts.runFrom), measure.TextWidth(texts.runTo),
                section.withPalaces ? measure.TextWidth(texts.palaces) : 0};
    measure.SetFont(PageFont::Body);
    for (const Row& row : section.rows) {
        cells.from = std::max(cells.from, measure.TextWidth(row.from));
        cells.to = std::max(cells.to, measure.TextWidth(row.to));
        cells.palaces = std::max(cells.palaces, measure.TextWidth(row.palaces));
    }
    return cells;
}

// A heading's texts are black; a row's palaces red, as good palaces are drawn.
void PutRow(PageBlock& block, double x, double y, const Cells& cells, const Row& row, PageFont font,
            Bgr palaceColour, PageSurface& measure)
{
    // The widths below are in the font last set. Right alignment subtracts them: a number 240
    // twips wide in a cell of 300 starts 60 to the right of x.
    measure.SetFont(font);
    // Numbers stand right-aligned in their cells.
    block.Put(x + cells.from - measure.TextWidth(row.from), y, row.from, font);
    const double toX = x + cells.from + kCellGapTwips;
    block.Put(toX + cells.to - measure.TextWidth(row.to), y, row.to, font);
    if (!row.palaces.empty())
        block.Put(toX + cells.to + kCellGapTwips, y, row.palaces, font, palaceColour);
}

// Rows run down a column, then on to the next column, then to the next block, with the headings
// repeated over each column. A section without rows ends after its title block, which then carries
// the text for an empty table.
void Table(PageFlow& flow, PageSurface& measure, const Section& section, const PageTexts& texts)
{
    PageBlock title(measure, flow.Width());
    title.Space(kSectionGapTwips);
    title.Run(section.title, PageFont::Heading);
    title.EndLine();
    if (!section.note.empty()) {
        title.Run(section.note, PageFont::Body);
        title.EndLine();
    }
    if (section.rows.empty())
        title.Run(section.empty, PageFont::Body);
    const double headingLine = title.FontHeight(PageFont::Heading);
    const double line = title.FontHeight(PageFont::Body);
    // A title with its headings and two rows at least, never alone at a page's foot.
    if (flow.Room() < title.Height() + headingLine + 2 * line)
        flow.NewPage();
    flow.Keep(title);

    const Cells cells = CellsOf(section, texts, measure);
    const double columnStep = cells.Column() + kColumnGapTwips;
    // The last column needs no gap after it, so one gap is added to the width: 9500 twips with a
    // step of 2500 give 10000 / 2500 = 4 columns, where 9500 / 2500 would give 3. The lower limit
    // of 1 still draws a column wider than the page.
    const int columns =
        std::clamp(static_cast<int>(std::floor((flow.Width() + kColumnGapTwips) / columnStep)), 1,
                   kMostColumns);
    const Row headings{texts.runFrom, texts.runTo, section.withPalaces ? texts.palaces : u""};
    // The next row to place, carried on across columns and blocks.
    std::size_t next = 0;
    while (next < section.rows.size() && !flow.Stopped()) {
        PageBlock block(measure, flow.Width());
        // Asked again after a page break, since the room has changed by then.
        const auto fitting = [&] {
            return static_cast<int>(std::floor((flow.Room() - headingLine) / line));
        };
        if (fitting() < 2)
            flow.NewPage();
        const int rowsFit = fitting();
        // The division below rounds up: 10 rows in 4 columns give (10 + 3) / 4 = 3 a column, so 3,
        // 3, 3 and 1.
        const std::size_t left = section.rows.size() - next;
        // Columns as even as they can be: the last page's need not fill the page.
        const std::size_t perColumn = std::min<std::size_t>(static_cast<std::size_t>(rowsFit),
                                                            (left + columns - 1) / columns);
        // Stops once the rows run out, so no column has headings alone: 5 rows in 4 columns make
        // 2, 2 and 1, and the fourth is not begun.
        for (int c = 0; c < columns && next < section.rows.size(); ++c) {
            const double x = c * columnStep;
            PutRow(block, x, 0, cells, headings, PageFont::Heading, kBlack, measure);
            for (std::size_t r = 0; r < perColumn && next < section.rows.size(); ++r, ++next)
                PutRow(block, x, headingLine + r * line, cells, section.rows[next], PageFont::Body,
                       kRed, measure);
        }
        flow.Keep(block);
    }
}

void LayOut(PageFlow& flow, PageSurface& measure, const GoodTableRequest& request,
            const PageOptions& options)
{
    const PageTexts texts = PageTextsIn(options.script);
    PageBlock heading(measure, flow.Width());
    heading.Run(TableHeading(request, options.script, options.decimalMark), PageFont::Title);
    heading.EndLine();
    heading.Run(texts.date + u" " + DateText(options.date), PageFont::Body);
    heading.EndLine();
    heading.Run(ruler::TraditionNote(options.script), PageFont::Small);
    heading.Rule(kBlack);
    flow.Keep(heading);
    for (const Section& section : Sections(request, options))
        Table(flow, measure, section, texts);
}

}  // namespace

PagePlan GoodSizePagePlan(const GoodTableRequest& request, const PageOptions& options,
                          PageSurface& measure)
{
    PageFlow flow(measure);
    LayOut(flow, measure, request, options);
    return flow.Finish();
}

// The surface serves both to measure the text and to take the drawing. The flow comes from
// DrawFlowingPages, and Table asks flow.Stopped() before each block so that a stopped job lays out
// no further rows.
int DrawGoodSizePages(const GoodTableRequest& request, const PageOptions& options,
                      PageSurface& surface, const PageProgress& progress)
{
    return DrawFlowingPages([&](PageFlow& flow) { LayOut(flow, surface, request, options); },
                            options, surface, progress);
}

}  // namespace nox::window

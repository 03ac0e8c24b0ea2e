/*
 * Lays a size sheet out as pages: a heading block with title, date, margin, summary and note, then
 * one block for each item with its dimensions inside. Text is measured and gathered in a
 * PageBlock, which is handed to the PageFlow when complete. Planning and drawing both check the
 * sheet afresh and run the same LayOut, so they share one order of blocks. The checks are matched
 * to the items by index.
 */
#include "pages/SheetPages.h"

#include <optional>
#include <string>
#include <vector>

#include "drawing/VerdictLook.h"
#include "pages/PageFlow.h"
#include "pages/PageTexts.h"
#include "ruler/ScriptCodec.h"
#include "sheet/SheetCheck.h"
#include "sheet/SheetTexts.h"

namespace nox::pages {
namespace {

constexpr double kItemGapTwips = 240;
constexpr double kLineGapTwips = 40;
constexpr char16_t kFieldGap[] = u"    ";

// "Caption: value" on one line, the value in its look, a gap after it.
void Field(PageBlock& block, PageSurface& measure, const std::u16string& caption,
           const std::u16string& value, drawing::VerdictLook look = {drawing::kBlack, false})
{
    // A field without a value leaves out its caption and gap too, so callers can pass every column
    // without testing it first.
    if (value.empty())
        return;
    const std::u16string name = caption + u": ";
    // TextWidth takes no font of its own, so Body has to be set before measuring. Reserve gets the
    // width of caption and value together, ahead of both runs; the gap after them is not counted.
    measure.SetFont(PageFont::Body);
    block.Reserve(measure.TextWidth(name + value));
    block.Run(name, PageFont::Body);
    block.Run(value, PageFont::Body, look.colour, look.underline);
    block.Run(kFieldGap, PageFont::Body);
}

void Heading(PageFlow& flow, PageSurface& measure, const sheet::Sheet& sheet,
             const PageOptions& options,
             const std::vector<std::optional<sheet::ObjectCheck>>& checks)
{
    const sheet::SheetTexts texts = sheet::SheetTextsIn(options.script);
    const PageTexts pageTexts = PageTextsIn(options.script);
    PageBlock block(measure, flow.Width());
    // The stock title comes in the wanted script already; only a title from the sheet itself is
    // converted here.
    block.Run(sheet.title.empty() ? texts.title : ruler::InScript(sheet.title, options.script),
              PageFont::Title);
    block.Space(kLineGapTwips);
    // Not a Field: the date caption carries its own colon, and Field would add a second one.
    block.Run(pageTexts.date + u" " + DateText(options.date), PageFont::Body);
    block.Run(kFieldGap, PageFont::Body);
    block.Run(texts.margin + u" " + sheet::MillimetreText(sheet.marginMm, options.decimalMark),
              PageFont::Body);
    block.EndLine();
    block.Run(sheet::SummaryText(sheet::CountVerdicts(checks), options.script), PageFont::Body);
    block.Space(kLineGapTwips);
    block.Run(texts.traditionNote, PageFont::Small);
    block.Rule(drawing::kBlack);
    flow.Keep(block);
}

// Adds one dimension to its item's block: a line of sizes and verdict, a line of allowed, nearest
// and other-ruler values, the meaning in small type, then the ruler strip. The caller must keep
// dimension below check.dimensions.size(), as it is used as an index without a check.
void Dimension(PageBlock& block, PageSurface& measure, const sheet::ObjectCheck& check,
               std::size_t dimension, const PageOptions& options, const sheet::SheetLine& headings)
{
    const sheet::SheetLine row =
        sheet::DimensionLine(check, dimension, options.script, options.decimalMark);
    const drawing::VerdictLook look = drawing::LookOf(check.dimensions[dimension].Own().verdict);
    block.Space(kLineGapTwips);
    block.Run(row[sheet::kItemColumn], PageFont::Body);
    block.Run(kFieldGap, PageFont::Body);
    Field(block, measure, headings[sheet::kLengthColumn], row[sheet::kLengthColumn]);
    Field(block, measure, headings[sheet::kRoughColumn], row[sheet::kRoughColumn]);
    // Palace and subdivision take the verdict's colour but never its underline; the full look is
    // kept for the verdict itself.
    Field(block, measure, headings[sheet::kPalaceColumn], row[sheet::kPalaceColumn],
          {look.colour, false});
    Field(block, measure, headings[sheet::kSubdivisionColumn], row[sheet::kSubdivisionColumn],
          {look.colour, false});
    Field(block, measure, headings[sheet::kVerdictColumn], row[sheet::kVerdictColumn], look);
    block.EndLine();
    Field(block, measure, headings[sheet::kAllowedColumn], row[sheet::kAllowedColumn]);
    Field(block, measure, headings[sheet::kNearestColumn], row[sheet::kNearestColumn]);
    Field(block, measure, headings[sheet::kDistancesColumn], row[sheet::kDistancesColumn]);
    Field(block, measure, headings[sheet::kOtherRulersColumn], row[sheet::kOtherRulersColumn]);
    block.EndLine();
    block.Run(headings[sheet::kMeaningColumn] + u": " + row[sheet::kMeaningColumn],
              PageFont::Small);
    block.EndLine();
    // The strip is drawn for the ruler the object was checked on, around this dimension's clear
    // size in millimetres.
    block.Strip(check.ruler, check.dimensions[dimension].clearMm);
}

// Everything about an item, its dimensions included, goes into a single block and reaches the flow
// in one Keep call. An item without a check still gets its heading line, but no dimensions or
// strips.
void Item(PageFlow& flow, PageSurface& measure, const sheet::SheetItem& item,
          const std::optional<sheet::ObjectCheck>& check, const PageOptions& options)
{
    const sheet::SheetLine headings = sheet::SheetTextsIn(options.script).headings;
    const sheet::SheetLine row = sheet::ItemLine(item, check, options.script, options.decimalMark);
    PageBlock block(measure, flow.Width());
    block.Run(row[sheet::kItemColumn], PageFont::Heading);
    block.Run(kFieldGap, PageFont::Heading);
    Field(block, measure, headings[sheet::kObjectColumn], row[sheet::kObjectColumn]);
    Field(block, measure, headings[sheet::kRulerColumn], row[sheet::kRulerColumn]);
    // check may be empty, so its verdict is read only when there is one; otherwise the verdict
    // column is plain black.
    const drawing::VerdictLook look =
        check ? drawing::LookOf(check->verdict) : drawing::VerdictLook{drawing::kBlack, false};
    Field(block, measure, headings[sheet::kVerdictColumn], row[sheet::kVerdictColumn], look);
    // Unlike the other columns this one stands without a caption, in red, and without the trailing
    // gap.
    if (!row[sheet::kOtherRulersColumn].empty())
        block.Run(row[sheet::kOtherRulersColumn], PageFont::Body, drawing::kRed);
    if (check) {
        for (std::size_t d = 0; d < check->dimensions.size(); ++d)
            Dimension(block, measure, *check, d, options, headings);
    }
    block.Space(kItemGapTwips);
    flow.Keep(block);
}

void LayOut(PageFlow& flow, PageSurface& measure, const sheet::Sheet& sheet,
            const PageOptions& options,
            const std::vector<std::optional<sheet::ObjectCheck>>& checks)
{
    Heading(flow, measure, sheet, options, checks);
    // checks must hold an entry for every item, in the sheet's order, empty where an item has no
    // check. Stopped() is asked before each item, so a stopped flow gets no further blocks.
    for (std::size_t i = 0; i < sheet.items.size() && !flow.Stopped(); ++i)
        Item(flow, measure, sheet.items[i], checks[i], options);
}

}  // namespace

PagePlan SheetPagePlan(const sheet::Sheet& sheet, const PageOptions& options, PageSurface& measure)
{
    const std::vector<std::optional<sheet::ObjectCheck>> checks = sheet::CheckSheet(sheet);
    PageFlow flow(measure);
    LayOut(flow, measure, sheet, options, checks);
    // Finish comes last, after every block has been handed over, since its result is the plan.
    return flow.Finish();
}

int DrawSheetPages(const sheet::Sheet& sheet, const PageOptions& options, PageSurface& surface,
                   const PageProgress& progress)
{
    const std::vector<std::optional<sheet::ObjectCheck>> checks = sheet::CheckSheet(sheet);
    // The surface that is drawn on also does the measuring. The lambda holds references to checks
    // and the parameters, so it must not be kept beyond this call.
    return DrawFlowingPages([&](PageFlow& flow) { LayOut(flow, surface, sheet, options, checks); },
                            options, surface, progress);
}

}  // namespace nox::pages

/*
 * Turns a sheet and its checks into blocks of text runs and hands them to a PageFlow, which makes
 * pages of them. SheetPagePlan and DrawSheetPages both check the sheet first and then go through
 * the same LayOut, so the planned pages and the drawn ones come from the same blocks. LayOut keeps
 * the heading, then one block per item; Item adds its dimensions to its own block before handing
 * it over. The texts come from ItemLine and DimensionLine, picked by column, with the column
 * headings as captions.
 */
#include "window/SheetPages.h"

#include <optional>
#include <string>
#include <vector>

#include "ruler/ScriptCodec.h"
#include "window/PageFlow.h"
#include "window/PageTexts.h"
#include "window/SheetCheck.h"
#include "window/SheetTexts.h"
#include "window/VerdictLook.h"

namespace nox::window {
namespace {

// A twip is 1/1440 inch, so this is 12 points between items, and the line gap below is 2 points.
constexpr double kItemGapTwips = 240;
constexpr double kLineGapTwips = 40;
constexpr char16_t kFieldGap[] = u"    ";

// "Caption: value" on one line, the value in its look, a gap after it.
void Field(PageBlock& block, PageSurface& measure, const std::u16string& caption,
           const std::u16string& value, VerdictLook look = {kBlack, false})
{
    // A column without a value leaves out its caption and gap too, so callers can pass every
    // column without testing it.
    if (value.empty())
        return;
    const std::u16string name = caption + u": ";
    // The width depends on the font set on the surface, so the font is set before measuring.
    // Caption and value are measured as one text because they must share a line; the gap after
    // them is not counted in.
    measure.SetFont(PageFont::Body);
    block.Reserve(measure.TextWidth(name + value));
    block.Run(name, PageFont::Body);
    block.Run(value, PageFont::Body, look.colour, look.underline);
    block.Run(kFieldGap, PageFont::Body);
}

// The title is the sheet's own text and needs converting to the chosen script; the other texts are
// already asked for in that script. A sheet with an empty title is headed by the window's standard
// title instead.
void Heading(PageFlow& flow, PageSurface& measure, const Sheet& sheet, const PageOptions& options,
             const std::vector<std::optional<ObjectCheck>>& checks)
{
    const SheetTexts texts = SheetTextsIn(options.script);
    const PageTexts pageTexts = PageTextsIn(options.script);
    PageBlock block(measure, flow.Width());
    block.Run(sheet.title.empty() ? texts.title : ruler::InScript(sheet.title, options.script),
              PageFont::Title);
    block.Space(kLineGapTwips);
    block.Run(pageTexts.date + u" " + DateText(options.date), PageFont::Body);
    block.Run(kFieldGap, PageFont::Body);
    block.Run(texts.margin + u" " + MillimetreText(sheet.marginMm, options.decimalMark),
              PageFont::Body);
    block.EndLine();
    // The summary counts the same checks that the items below are printed from, so the two agree.
    block.Run(SummaryText(CountVerdicts(checks), options.script), PageFont::Body);
    block.Space(kLineGapTwips);
    block.Run(texts.traditionNote, PageFont::Small);
    block.Rule(kBlack);
    flow.Keep(block);
}

// Adds one dimension to the item's block instead of keeping a block of its own, so that it stays
// with its item. The headings are passed in because Item makes them once for all its dimensions.
void Dimension(PageBlock& block, PageSurface& measure, const ObjectCheck& check,
               std::size_t dimension, const PageOptions& options, const SheetLine& headings)
{
    const SheetLine row = DimensionLine(check, dimension, options.script, options.decimalMark);
    // The look follows the verdict on the object's own ruler, not those on the other rulers.
    const VerdictLook look = LookOf(check.dimensions[dimension].Own().verdict);
    block.Space(kLineGapTwips);
    block.Run(row[kItemColumn], PageFont::Body);
    block.Run(kFieldGap, PageFont::Body);
    Field(block, measure, headings[kLengthColumn], row[kLengthColumn]);
    Field(block, measure, headings[kRoughColumn], row[kRoughColumn]);
    // The palace and the sub-division take the verdict's colour but never its underline, which is
    // left to the verdict itself.
    Field(block, measure, headings[kPalaceColumn], row[kPalaceColumn], {look.colour, false});
    Field(block, measure, headings[kSubdivisionColumn], row[kSubdivisionColumn],
          {look.colour, false});
    Field(block, measure, headings[kVerdictColumn], row[kVerdictColumn], look);
    block.EndLine();
    Field(block, measure, headings[kAllowedColumn], row[kAllowedColumn]);
    Field(block, measure, headings[kNearestColumn], row[kNearestColumn]);
    Field(block, measure, headings[kDistancesColumn], row[kDistancesColumn]);
    Field(block, measure, headings[kOtherRulersColumn], row[kOtherRulersColumn]);
    block.EndLine();
    // Run directly because Field sets everything in the body font, and the meaning is printed
    // small.
    block.Run(headings[kMeaningColumn] + u": " + row[kMeaningColumn], PageFont::Small);
    block.EndLine();
    // The strip is placed by the clear size, not the rough one, on the ruler the item was checked
    // with.
    block.Strip(check.ruler, check.dimensions[dimension].clearMm);
}

// Builds the whole item in one block and calls Keep once at the end; keeping it in parts would let
// a page break fall inside the item. An item without a check prints its own line only, with a
// black verdict and no dimensions.
void Item(PageFlow& flow, PageSurface& measure, const SheetItem& item,
          const std::optional<ObjectCheck>& check, const PageOptions& options)
{
    const SheetLine headings = SheetTextsIn(options.script).headings;
    const SheetLine row = ItemLine(item, check, options.script, options.decimalMark);
    PageBlock block(measure, flow.Width());
    block.Run(row[kItemColumn], PageFont::Heading);
    block.Run(kFieldGap, PageFont::Heading);
    Field(block, measure, headings[kObjectColumn], row[kObjectColumn]);
    Field(block, measure, headings[kRulerColumn], row[kRulerColumn]);
    const VerdictLook look = check ? LookOf(check->verdict) : VerdictLook{kBlack, false};
    Field(block, measure, headings[kVerdictColumn], row[kVerdictColumn], look);
    if (!row[kOtherRulersColumn].empty())
        block.Run(row[kOtherRulersColumn], PageFont::Body, kRed);
    if (check) {
        for (std::size_t d = 0; d < check->dimensions.size(); ++d)
            Dimension(block, measure, *check, d, options, headings);
    }
    // The gap is part of the item's block, so it belongs to the item above it and not to the next
    // one.
    block.Space(kItemGapTwips);
    flow.Keep(block);
}

// Items and checks are walked by one index, so checks must hold an entry for each item, in the
// sheet's order. Stopped is asked before each item so that a cancelled run does not lay out the
// rest of a long sheet.
void LayOut(PageFlow& flow, PageSurface& measure, const Sheet& sheet, const PageOptions& options,
            const std::vector<std::optional<ObjectCheck>>& checks)
{
    Heading(flow, measure, sheet, options, checks);
    for (std::size_t i = 0; i < sheet.items.size() && !flow.Stopped(); ++i)
        Item(flow, measure, sheet.items[i], checks[i], options);
}

}  // namespace

PagePlan SheetPagePlan(const Sheet& sheet, const PageOptions& options, PageSurface& measure)
{
    const std::vector<std::optional<ObjectCheck>> checks = CheckSheet(sheet);
    PageFlow flow(measure);
    LayOut(flow, measure, sheet, options, checks);
    return flow.Finish();
}

int DrawSheetPages(const Sheet& sheet, const PageOptions& options, PageSurface& surface,
                   const PageProgress& progress)
{
    // The sheet is checked once, outside the function passed on, so laying out does not repeat the
    // checks however often that function is called.
    const std::vector<std::optional<ObjectCheck>> checks = CheckSheet(sheet);
    return DrawFlowingPages([&](PageFlow& flow) { LayOut(flow, surface, sheet, options, checks); },
                            options, surface, progress);
}

}  // namespace nox::window

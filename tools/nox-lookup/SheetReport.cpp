/*
 * Turns a size sheet into the text nox-lookup prints, in one of two forms. The tab-separated form
 * escapes the cells that SheetRows hands over. The table form checks each item itself, lets
 * AddRows lay out one row per dimension and ruler, and tallies the verdicts in the same loop for
 * the closing summary. Texts stay in UTF-16 throughout, with ASCII parts brought in through
 * FromAscii.
 */
#include "tools/nox-lookup/SheetReport.h"

#include <array>
#include <optional>
#include <vector>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceMeanings.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "text/EscapedText.h"
#include "tools/nox-lookup/NumberText.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "tools/nox-lookup/TextTable.h"
#include "window/ObjectCheck.h"
#include "window/OneDecimal.h"
#include "window/SheetRows.h"

namespace nox::lookup {
namespace {

using nox::window::DimensionCheck;
using nox::window::ObjectCheck;
using nox::window::Sheet;
using nox::window::SheetItem;
using ruler::SizeVerdict;

// The verdict's enum value is the index into the tally, so the summary's verdicts[0], [1] and [2]
// rely on the order good, near an edge, bad.
constexpr std::size_t kVerdictCount = 3;

// A tab or a line break inside a label would split its line; the rest of the
// control characters are escaped with the label's other characters.
std::u16string OneTsvField(std::u16string field)
{
    // The exchange is one for one: a carriage return and line feed pair leaves two spaces.
    for (char16_t& c : field) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return field;
}

std::u16string Tsv(const Sheet& sheet, ruler::ScriptIndex script)
{
    std::u16string out;
    for (const std::string_view column : nox::window::kSheetColumns) {
        // Empty output marks the first column, so the first name in kSheetColumns must not be
        // empty.
        if (!out.empty())
            out += u'\t';
        out += FromAscii(column);
    }
    out += u'\n';
    for (const nox::window::SheetRow& row : nox::window::SheetRows(sheet, script)) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The header is already in out, so the index decides here. An empty cell still gets
            // its tab, which keeps later cells in their columns.
            if (c > 0)
                out += u'\t';
            out += text::EscapedText(OneTsvField(row[c]));
        }
        out += u'\n';
    }
    return out;
}

std::u16string Whole(const std::optional<int>& mm)
{
    // The test is whether a number is there, not its value: 0 prints as "0".
    return mm ? FromAscii(std::to_string(*mm)) : u"-";
}

std::u16string Length(const SheetItem& item, const DimensionCheck& dimension)
{
    std::u16string text = FromAscii(MillimetreText(dimension.clearMm));
    // The rough size is added in brackets only when the item's own rough is set and the check has
    // a figure for it.
    if (item.rough && dimension.roughMm) {
        text += u" (rough " + FromAscii(MillimetreText(*dimension.roughMm)) + u")";
    }
    return text;
}

void AddRows(TextTable& table, const SheetItem& item, const ObjectCheck& check,
             ruler::ScriptIndex script)
{
    bool firstOfItem = true;
    for (const DimensionCheck& dimension : check.dimensions) {
        // r indexes both kRulerKinds and byRuler and is compared with dimension.own, so all three
        // must keep one order of rulers.
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            const double rulerLength = ruler::kRulerKinds[r].length;
            const ruler::LengthCheck& length = dimension.byRuler[r];
            const auto& fields = ruler::PalaceFields(rulerLength, script, length.place.palace);
            const bool firstOfDimension = r == 0;
            std::u16string allowed = u"-";
            // A range from 810 to 828 reads "810-828".
            if (length.allowed) {
                allowed = FromAscii(std::to_string(length.allowed->first) + "-"
                                    + std::to_string(length.allowed->last));
            }
            // The cells follow the order of the headings and alignments in Table; a column added,
            // moved or removed must change in all three places.
            table.AddRow({
                firstOfItem ? text::EscapedText(ruler::InScript(item.label, script)) : u"",
                firstOfItem ? FromAscii(item.objectKey) : u"",
                firstOfDimension ? dimension.dimension->name[script] : u"",
                firstOfDimension ? Length(item, dimension) : u"",
                FromAscii(RulerNameText(rulerLength)),
                r == dimension.own ? u"own" : u"other",
                ruler::PalaceName(fields),
                ruler::SubdivisionName(fields, length.place.subdivision),
                std::u16string(nox::window::VerdictName(length.verdict)),
                length.distances ? nox::window::OneDecimal(length.distances->toLowerMm, u'.')
                                 : u"-",
                length.distances ? nox::window::OneDecimal(length.distances->toUpperMm, u'.')
                                 : u"-",
                allowed,
                Whole(length.nearestBelow),
                Whole(length.nearestAbove),
            });
            // Cleared after the very first row, so label and object key appear once per item,
            // while the dimension's name and size come back at each r == 0.
            firstOfItem = false;
        }
    }
}

std::u16string Table(const Sheet& sheet, ruler::ScriptIndex script)
{
    std::u16string out;
    if (!sheet.title.empty())
        out += text::EscapedText(ruler::InScript(sheet.title, script)) + u"\n";
    out += u"margin " + FromAscii(MillimetreText(sheet.marginMm)) + u" mm\n";
    TextTable table({Align::Left, Align::Left, Align::Left, Align::Right, Align::Left, Align::Left,
                     Align::Left, Align::Left, Align::Left, Align::Right, Align::Right,
                     Align::Right, Align::Right, Align::Right});
    table.AddRow({u"item", u"object", u"dimension", u"mm", u"ruler", u"role", u"palace",
                  u"sub-division", u"verdict", u"from start", u"to end", u"allowed", u"good below",
                  u"good above"});
    std::array<int, kVerdictCount> verdicts{};
    int goodOnAll = 0;
    for (const SheetItem& item : sheet.items) {
        const std::optional<ObjectCheck> check =
            nox::window::CheckObject(nox::window::EntryOf(item), sheet.marginMm);
        // An item without a check adds no row and no verdict, yet the total below counts it; the
        // figures add up because every item of the sheet can be checked.
        if (!check)
            continue;
        AddRows(table, item, *check, script);
        ++verdicts[static_cast<std::size_t>(check->verdict)];
        goodOnAll += check->goodOnAllRulers ? 1 : 0;
    }
    out += table.Render();
    // Three items with verdicts 0, 0 and 2 give "3 items on their own rulers: 2 good, 0 near an
    // edge, 1 bad". The last figure is a separate count over all rulers, not a fourth verdict.
    out += FromAscii(std::to_string(sheet.items.size())
                     + (sheet.items.size() == 1 ? " item" : " items")
                     + " on their own rulers: " + std::to_string(verdicts[0]) + " good, "
                     + std::to_string(verdicts[1]) + " near an edge, " + std::to_string(verdicts[2])
                     + " bad; " + std::to_string(goodOnAll) + " in no bad palace of any ruler\n");
    return out + ruler::TraditionNote(script) + u"\n";
}

}  // namespace

std::u16string SheetReport(const Sheet& sheet, ruler::ScriptIndex script, OutputForm form)
{
    return form == OutputForm::Tsv ? Tsv(sheet, script) : Table(sheet, script);
}

}  // namespace nox::lookup

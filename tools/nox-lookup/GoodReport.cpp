/*
 * Prints the runs of good whole millimetres that GoodIntervals finds on one ruler. GoodReport
 * computes them once and hands the list to one of two writers, so both forms show the same runs.
 * The table gives centimetres and palace names; the tab-separated form gives millimetres, palace
 * indices and names.
 */
#include "tools/nox-lookup/GoodReport.h"

#include <vector>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "tools/nox-lookup/GoodIntervals.h"
#include "tools/nox-lookup/NumberText.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "tools/nox-lookup/TextTable.h"

namespace nox::lookup {
namespace {

constexpr char16_t kTab = u'\t';

// A palace index has a meaning on one ruler, so the ruler's length goes into each lookup beside
// the script.
std::u16string PalaceNames(const GoodRange& range, ruler::ScriptIndex script,
                           const GoodInterval& interval)
{
    std::u16string names;
    for (const int palace : interval.palaces) {
        if (!names.empty())
            names += u", ";
        names += ruler::PalaceName(ruler::PalaceFields(range.rulerLength, script, palace));
    }
    return names;
}

// Walks interval.palaces in the same order as PalaceNames, so the nth index and the nth name of a
// line belong to the same palace.
std::u16string PalaceIndices(const GoodInterval& interval)
{
    std::u16string indices;
    for (const int palace : interval.palaces) {
        if (!indices.empty())
            indices += u',';
        indices += FromAscii(std::to_string(palace));
    }
    return indices;
}

// The heading gives the ends after rounding inwards: a range from 100.4 mm to 200.7 mm is headed
// by 101 mm and 200 mm, written in centimetres.
std::u16string Table(const GoodRange& range, ruler::ScriptIndex script,
                     const std::vector<GoodInterval>& intervals)
{
    // One unit throughout, the one a bare number on the command line means.
    std::u16string out = FromAscii("Good sizes on the " + RulerNameText(range.rulerLength)
                                   + " ruler from " + CentimetreText(FirstMillimetre(range))
                                   + " cm to " + CentimetreText(LastMillimetre(range)) + " cm\n");
    // The heading is kept when nothing is found, so the reader still sees which ruler and range
    // gave no good size.
    if (intervals.empty())
        return out + u"none\n";

    TextTable table({Align::Right, Align::Right, Align::Left});
    table.AddRow({u"from", u"to", u"palaces"});
    for (const GoodInterval& interval : intervals) {
        table.AddRow({FromAscii(CentimetreText(interval.fromMm) + " cm"),
                      FromAscii(CentimetreText(interval.toMm) + " cm"),
                      PalaceNames(range, script, interval)});
    }
    return out + table.Render();
}

// With no intervals the header line stands alone, without the table's "none", which a script would
// take for a row of data.
std::u16string Tsv(const GoodRange& range, ruler::ScriptIndex script,
                   const std::vector<GoodInterval>& intervals)
{
    std::u16string out = u"ruler\tfrom_mm\tto_mm\tpalaces\tnames\n";
    const std::u16string ruler = FromAscii(RulerNumberText(range.rulerLength));
    for (const GoodInterval& interval : intervals) {
        out += ruler + kTab;
        out += FromAscii(std::to_string(interval.fromMm)) + kTab;
        out += FromAscii(std::to_string(interval.toMm)) + kTab;
        out += PalaceIndices(interval) + kTab;
        out += PalaceNames(range, script, interval) + u'\n';
    }
    return out;
}

}  // namespace

std::u16string GoodReport(const GoodRange& range, ruler::ScriptIndex script, OutputForm form)
{
    const std::vector<GoodInterval> intervals = GoodIntervals(range);
    return form == OutputForm::Tsv ? Tsv(range, script, intervals)
                                   : Table(range, script, intervals);
}

}  // namespace nox::lookup

/*
 * Reports where each length falls on each ruler, as an aligned table or as tab-separated values.
 * Both writers get their data from Readings, which asks ReadPlace about one length on each ruler
 * in turn, so they show the same places and verdicts. With the near option each reading also
 * supplies a good run or nearest good sizes, and both writers add columns for them. The two forms
 * order these columns differently and mark a missing value differently: a dash in the table, an
 * empty field in the other.
 */
#include "tools/nox-lookup/LengthReport.h"

#include <optional>
#include <vector>

#include "ruler/FixedScript.h"
#include "ruler/PalaceFields.h"
#include "ruler/RulerKinds.h"
#include "tools/nox-lookup/NumberText.h"
#include "tools/nox-lookup/PlaceReading.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "tools/nox-lookup/TextTable.h"
#include "window/OneDecimal.h"

namespace nox::lookup {
namespace {

constexpr char16_t kTab = u'\t';

std::u16string VerdictText(bool good) { return good ? u"good" : u"bad"; }

// The difference is the good size minus the length, so a size above counts as positive and one
// below as negative: 815 against 810 mm gives 5.
std::u16string NearestText(const std::optional<int>& goodMm, double mm)
{
    if (!goodMm)
        return u"-";
    return FromAscii(CentimetreText(*goodMm) + " cm (" + DifferenceText(*goodMm - mm) + " mm)");
}

// A missing size leaves the field empty, so a script finds either a whole number or nothing.
std::u16string NearestTsv(const std::optional<int>& goodMm)
{
    return goodMm ? FromAscii(std::to_string(*goodMm)) : std::u16string();
}

std::u16string Tenths(double mm) { return nox::window::OneDecimal(mm, u'.'); }

// The good run's edges and the length's distances to them, in mm with one
// decimal; empty for a bad length.
struct RunTexts {
    // Filled together or left empty together, so Table can test from alone before it joins from
    // and to.
    std::u16string from, to, toLower, toUpper;
};

RunTexts RunOf(const PlaceReading& reading, double mm)
{
    if (!reading.run)
        return {};
    const ruler::TenthRange shown = ruler::ShownRun(*reading.run);
    // Distances are measured from the run itself, not from the edges prepared for display in
    // shown.
    const ruler::EdgeDistances distances = ruler::DistancesIn(*reading.run, mm);
    return {Tenths(shown.first), Tenths(shown.last), Tenths(distances.toLowerMm),
            Tenths(distances.toUpperMm)};
}

// The unit is joined to a real value alone, so a missing one reads "-" and not "- mm".
std::u16string OrDash(const std::u16string& text, std::u16string_view unit = u"")
{
    return text.empty() ? u"-" : text + std::u16string(unit);
}

std::vector<PlaceReading> Readings(const LookupOptions& options, double mm)
{
    const ruler::FixedScript script(options.script);
    std::vector<PlaceReading> readings;
    for (const ruler::RulerKind& kind : ruler::kRulerKinds) {
        // ReadPlace may give nothing for a ruler; that ruler is then left out, and the length gets
        // fewer rows.
        auto reading = ReadPlace(script, kind.length, mm, options.near);
        if (reading)
            readings.push_back(*reading);
    }
    return readings;
}

std::u16string Table(const LookupOptions& options)
{
    std::vector<Align> columns{Align::Left, Align::Right, Align::Left,
                               Align::Left, Align::Left,  Align::Left};
    std::vector<std::u16string> header{u"length", u"mm",           u"ruler",
                                       u"palace", u"sub-division", u"verdict"};
    if (options.near) {
        // Five alignments here, five titles in the header and five values pushed for each row
        // below must stay in step and in the same order.
        columns.insert(columns.end(),
                       {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right});
        header.insert(header.end(),
                      {u"good below", u"good above", u"good run (mm)", u"from start", u"to end"});
    }
    TextTable table(columns);
    table.AddRow(header);
    for (const LengthArgument& length : options.lengths) {
        // The length and its millimetres stand on the first row that is printed for it; the flag
        // falls after a row is added, so a ruler without a reading does not use it up.
        bool first = true;
        for (const PlaceReading& reading : Readings(options, length.millimetres)) {
            const auto& fields = *reading.fields;
            std::vector<std::u16string> row{
                first ? FromAscii(length.text) : u"",
                first ? FromAscii(MillimetreText(length.millimetres)) : u"",
                FromAscii(RulerNameText(reading.rulerLength)),
                ruler::PalaceName(fields),
                ruler::SubdivisionName(fields, reading.place.subdivision),
                VerdictText(reading.good)};
            if (options.near) {
                row.push_back(NearestText(reading.goodBelowMm, length.millimetres));
                row.push_back(NearestText(reading.goodAboveMm, length.millimetres));
                const RunTexts run = RunOf(reading, length.millimetres);
                row.push_back(run.from.empty() ? u"-" : run.from + u" to " + run.to);
                row.push_back(OrDash(run.toLower, u" mm"));
                row.push_back(OrDash(run.toUpper, u" mm"));
            }
            table.AddRow(std::move(row));
            first = false;
        }
    }
    return table.Render();
}

// Each line repeats the length as it was typed, so lines can be sorted or filtered without losing
// track of what they belong to.
std::u16string Tsv(const LookupOptions& options)
{
    std::u16string out = u"length\truler\tpalace\tsubdivision\tverdict\trecord";
    if (options.near) {
        out += u"\trun_from_mm\trun_to_mm\tto_lower_mm\tto_upper_mm\tgood_below_mm\tgood_above_mm";
    }
    out += u'\n';
    for (const LengthArgument& length : options.lengths) {
        for (const PlaceReading& reading : Readings(options, length.millimetres)) {
            out += FromAscii(length.text) + kTab;
            out += FromAscii(RulerNumberText(reading.rulerLength)) + kTab;
            out += FromAscii(std::to_string(reading.place.palace)) + kTab;
            out += FromAscii(std::to_string(reading.place.subdivision)) + kTab;
            out += VerdictText(reading.good) + kTab;
            // No tab follows the record, so each field that near adds brings its own tab in front.
            out += *reading.record;
            if (options.near) {
                // For a bad length these four are empty, but their tabs are still written and the
                // nearest sizes keep their columns.
                const RunTexts run = RunOf(reading, length.millimetres);
                for (const std::u16string* field :
                     {&run.from, &run.to, &run.toLower, &run.toUpper}) {
                    out += kTab + *field;
                }
                out += kTab + NearestTsv(reading.goodBelowMm);
                out += kTab + NearestTsv(reading.goodAboveMm);
            }
            out += u'\n';
        }
    }
    return out;
}

}  // namespace

std::u16string LengthReport(const LookupOptions& options)
{
    return options.form == OutputForm::Tsv ? Tsv(options) : Table(options);
}

}  // namespace nox::lookup

/*
 * Turns a marker position into the coloured pieces of the status bar and into the text of its
 * tooltip. Both walk kRulerKinds and check through the same helper, so for the same position and
 * margin they agree on each verdict. AddRuler appends pieces to a list; AddRulerCheck, AddFacts
 * and AddNearestOnAll append lines to the tip, each starting with its own line break.
 */
#include "window/MarkerReading.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "ruler/AllowedOnAll.h"
#include "ruler/GoodRun.h"
#include "ruler/GoodSizes.h"
#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptTexts.h"
#include "window/SheetTexts.h"
#include "window/VerdictLook.h"

namespace nox::window {

namespace {

// The gaps of the reading.
constexpr std::u16string_view kLengthGap = u"  ";
constexpr std::u16string_view kRulerGap = u"   ";
constexpr std::u16string_view kNameSeparator = u" \u00B7 ";
// Between the names and the verdict in the tooltip; beyond Latin-1, so never
// a TCVN3 code.
constexpr std::u16string_view kVerdictSeparator = u" \u2014 ";
constexpr std::u16string_view kIndent = u"    ";

// The one call behind both readings; empty when the position cannot be checked on this ruler.
std::optional<ruler::LengthCheck> Check(const ruler::RulerKind& kind, double markerMm,
                                        double marginMm)
{
    return ruler::CheckLength(kind.length, markerMm, marginMm);
}

// "52.2  palace · sub-division", the names in the look of the verdict.
void AddRuler(std::vector<ReadingPiece>& pieces, const ruler::RulerKind& kind, double markerMm,
              double marginMm, ruler::ScriptIndex script, char16_t decimalMark)
{
    // The list is empty only for the first ruler, so the gap stands between rulers and not before
    // the first.
    std::u16string length(pieces.empty() ? std::u16string_view() : kRulerGap);
    length += RulerText(kind.length, decimalMark);
    length += kLengthGap;
    // Added before the check, so that the length still shows when the position has no palace.
    pieces.push_back({std::move(length), kBlack, false, false});
    const std::optional<ruler::LengthCheck> check = Check(kind, markerMm, marginMm);
    if (!check)
        return;
    const std::vector<std::u16string>& fields =
        ruler::PalaceFields(kind.length, script, check->place.palace);
    // Without names in this script only the length stays, and the name functions are not given an
    // empty list.
    if (fields.empty())
        return;
    const VerdictLook look = LookOf(check->verdict);
    // Only the two names are in TCVN3 codes. The separator between them keeps the ordinary font
    // but takes the same colour and underline, so the line runs on unbroken.
    const bool tcvn3 = script == ruler::kTcvn3;
    pieces.push_back({ruler::PalaceName(fields), look.colour, tcvn3, look.underline});
    pieces.push_back({std::u16string(kNameSeparator), look.colour, false, look.underline});
    pieces.push_back({ruler::SubdivisionName(fields, check->place.subdivision), look.colour, tcvn3,
                      look.underline});
}

// An indented line of "label: value" facts joined by "; ", leaving out the
// empty ones; no line when all are empty.
void AddFacts(std::u16string& tip,
              std::initializer_list<std::pair<std::u16string_view, std::u16string>> facts)
{
    // Built apart from the tip, which stays untouched when every value is empty.
    std::u16string line;
    for (const auto& [label, value] : facts) {
        if (value.empty())
            continue;
        if (!line.empty())
            line += u"; ";
        line += std::u16string(label) + u": " + value;
    }
    if (!line.empty())
        tip += u'\n' + std::u16string(kIndent) + line;
}

// "52.2 cm: palace · sub-division — verdict" and the check beneath it.
void AddRulerCheck(std::u16string& tip, const ruler::RulerKind& kind,
                   const ruler::LengthCheck& check, const SheetTexts& texts,
                   ruler::ScriptIndex script, char16_t decimalMark)
{
    // Converted to every script once, at the first call, then picked by index; the script must
    // therefore be in range, which ReadingToolTip has checked.
    static const ruler::ScriptTexts runLabel = ruler::InEveryScript(u"Đoạn tốt (mm)");
    const std::vector<std::u16string>& fields =
        ruler::PalaceFields(kind.length, script, check.place.palace);
    tip += u'\n' + RulerText(kind.length, decimalMark) + u" cm: " + ruler::PalaceName(fields)
           + std::u16string(kNameSeparator)
           + ruler::SubdivisionName(fields, check.place.subdivision)
           + std::u16string(kVerdictSeparator) + VerdictText(check.verdict, script);
    // The labels are the size sheet's own column headings, so the tooltip and the sheet name the
    // same facts alike.
    const SheetLine& headings = texts.headings;
    AddFacts(tip, {{runLabel[script], RunText(check, decimalMark)},
                   {headings[kDistancesColumn], DistancesText(check, decimalMark)}});
    AddFacts(tip, {{headings[kAllowedColumn], AllowedText(check, script)},
                   {headings[kNearestColumn], NearestText(check, script)}});
    AddFacts(tip, {{headings[kMeaningColumn], MeaningText(kind.length, check.place, script)}});
}

// "Tốt trên cả ba thước gần nhất (mm): dưới 477, trên 1053", the nearest
// whole millimetres good on all three rulers with the margin.
void AddNearestOnAll(std::u16string& tip, double markerMm, double marginMm,
                     ruler::ScriptIndex script)
{
    static const ruler::ScriptTexts label =
        ruler::InEveryScript(u"Tốt trên cả ba thước gần nhất (mm)");
    // Searches down for -1 and up for +1, from the start that SearchStartMm gives for that
    // direction, with 0 as the lower end and no practical upper one.
    const auto nearest = [&](int direction) {
        return ruler::NearestAllowedOnAll(ruler::SearchStartMm(markerMm, direction), direction, 0,
                                          std::numeric_limits<int>::max(), marginMm);
    };
    tip += u'\n' + label[script] + u": " + BelowAboveText(nearest(-1), nearest(+1), script);
}

}  // namespace

// Pieces stand in the order of the rulers, at most four for each. AddRuler tells the first ruler
// by the empty list, so the list must start empty.
std::vector<ReadingPiece> ReadingPieces(double markerMm, double marginMm, ruler::ScriptIndex script,
                                        char16_t decimalMark)
{
    std::vector<ReadingPiece> pieces;
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        AddRuler(pieces, kind, markerMm, marginMm, script, decimalMark);
    return pieces;
}

std::u16string ReadingToolTip(double markerMm, double marginMm, ruler::ScriptIndex script,
                              char16_t decimalMark)
{
    // The labels further down are indexed by the script, so one out of range ends here with an
    // empty tooltip.
    if (script < 0 || script >= ruler::kScriptCount)
        return {};
    // Everything below takes this script and not the one passed in, or TCVN3 codes would get into
    // the text.
    const ruler::ScriptIndex shown = script == ruler::kTcvn3 ? ruler::kUnicode : script;
    const SheetTexts texts = SheetTextsIn(shown);
    std::u16string tip = MillimetreText(markerMm, decimalMark) + u" mm";
    // Good on all three: on each at least the margin inside its run.
    bool goodOnAll = true;
    // A ruler without a check gets a line with its length alone and rules out "good on all".
    for (const ruler::RulerKind& kind : ruler::kRulerKinds) {
        const std::optional<ruler::LengthCheck> check = Check(kind, markerMm, marginMm);
        if (!check) {
            tip += u'\n' + RulerText(kind.length, decimalMark) + u" cm";
            goodOnAll = false;
            continue;
        }
        AddRulerCheck(tip, kind, *check, texts, shown, decimalMark);
        // Being near an edge is not enough: good on two rulers and near on the third gives false,
        // and the tooltip then names the nearest lengths that are good on all.
        goodOnAll = goodOnAll && check->verdict == ruler::SizeVerdict::kGood;
    }
    if (goodOnAll)
        tip += u'\n' + texts.goodOnAll;
    else
        AddNearestOnAll(tip, markerMm, marginMm, shown);
    // Shows the margin after limiting, which can differ from the one passed in.
    tip += u'\n' + texts.margin + u' '
           + MillimetreText(ruler::MarginWithinLimits(marginMm), decimalMark);
    tip += u'\n' + texts.traditionNote;
    return tip;
}

}  // namespace nox::window

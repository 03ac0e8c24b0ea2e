#include "window/MarkerReading.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "ruler/GoodSizes.h"
#include "ruler/PalaceFields.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/Units.h"
#include "window/OneDecimal.h"
#include "window/VerdictColour.h"

namespace nox::window {

namespace {

// The tooltip's good sizes: none below 0; above, every ruler has one within
// a bad stretch's length, so the search needs no bound of its own.
constexpr int kSmallestSizeMm = 0;
constexpr int kLargestSizeMm = std::numeric_limits<int>::max();

// The gaps of the reading.
constexpr std::u16string_view kLengthGap = u"  ";
constexpr std::u16string_view kRulerGap = u"   ";
constexpr std::u16string_view kNameSeparator = u" \u00B7 ";

std::u16string RulerLength(const ruler::RulerKind& kind, char16_t decimalMark)
{
    return OneDecimal(kind.length / ruler::kMmPerCm, decimalMark);
}

// "52.2  palace · sub-division", the names in the palace's verdict colour.
void AddRuler(std::vector<ReadingPiece>& pieces, const ruler::RulerKind& kind, double markerMm,
              ruler::ScriptIndex script, char16_t decimalMark)
{
    std::u16string length(pieces.empty() ? std::u16string_view() : kRulerGap);
    length += RulerLength(kind, decimalMark);
    length += kLengthGap;
    pieces.push_back({std::move(length), kBlack, false});
    const std::optional<ruler::PalacePlace> place = ruler::PlaceAt(kind.length, markerMm);
    if (!place)
        return;
    const std::vector<std::u16string>& fields =
        ruler::PalaceFields(kind.length, script, place->palace);
    if (fields.empty())
        return;
    const Bgr colour = VerdictColour(ruler::Verdict(fields));
    const bool tcvn3 = script == ruler::kTcvn3;
    pieces.push_back({ruler::PalaceName(fields), colour, tcvn3});
    pieces.push_back({std::u16string(kNameSeparator), colour, false});
    pieces.push_back({ruler::SubdivisionName(fields, place->subdivision), colour, tcvn3});
}

std::u16string Centimetres(double mm, char16_t decimalMark)
{
    return OneDecimal(mm / ruler::kMmPerCm, decimalMark) + u" cm";
}

std::u16string SignedCentimetres(double mm, char16_t decimalMark, std::u16string_view positiveSign)
{
    return std::u16string(mm > 0 ? positiveSign : std::u16string_view())
           + Centimetres(mm, decimalMark);
}

std::u16string NearestGood(const ruler::RulerKind& kind, double markerMm, int direction,
                           char16_t decimalMark, std::u16string_view positiveSign)
{
    const std::optional<int> good =
        ruler::NearestGoodMillimetre(kind.length, ruler::SearchStartMm(markerMm, direction),
                                     direction, kSmallestSizeMm, kLargestSizeMm);
    if (!good)
        return u"none";
    return Centimetres(*good, decimalMark) + u" ("
           + SignedCentimetres(*good - markerMm, decimalMark, positiveSign) + u")";
}

}  // namespace

std::vector<ReadingPiece> ReadingPieces(double markerMm, ruler::ScriptIndex script,
                                        char16_t decimalMark)
{
    std::vector<ReadingPiece> pieces;
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        AddRuler(pieces, kind, markerMm, script, decimalMark);
    return pieces;
}

std::u16string ReadingToolTip(double markerMm, char16_t decimalMark,
                              std::u16string_view positiveSign)
{
    std::u16string tip = u"Nearest good sizes to " + Centimetres(markerMm, decimalMark);
    for (const ruler::RulerKind& kind : ruler::kRulerKinds) {
        tip += u'\n';
        tip += RulerLength(kind, decimalMark) + u" cm ruler: below "
               + NearestGood(kind, markerMm, -1, decimalMark, positiveSign) + u", above "
               + NearestGood(kind, markerMm, +1, decimalMark, positiveSign);
    }
    const bool goodOnAll = std::ranges::all_of(ruler::kRulerKinds, [markerMm](const auto& kind) {
        return ruler::IsGoodAt(kind.length, markerMm);
    });
    if (goodOnAll)
        tip += u'\n' + Centimetres(markerMm, decimalMark) + u" is good on all three rulers.";
    return tip;
}

}  // namespace nox::window

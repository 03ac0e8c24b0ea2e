/*
 * Turns a ruler choice and two lengths into a checked table request. ReadGoodTableForm parses the
 * typed texts and hands the numbers to RequestFor, which checks their range and rounds them to
 * whole millimetres; the first problem found ends the reading.
 */
#include "pages/GoodTableForm.h"

#include <cmath>

#include "ruler/RulerKinds.h"

namespace nox::pages {

double RulerLengthOf(TableRuler ruler)
{
    // The enumerators index kRulerKinds, so both must keep the same order.
    const int index = static_cast<int>(ruler);
    return index < static_cast<int>(ruler::kRulerKinds.size()) ? ruler::kRulerKinds[index].length
                                                               : 0;
}

GoodTableReading ReadGoodTableForm(TableRuler ruler, std::u16string_view from,
                                   std::u16string_view to, char16_t decimalMark)
{
    // An infinite or NaN value is refused too, even when the reader itself reports no problem.
    const text::NumberReading first = text::ReadNumber(from, decimalMark);
    if (first.problem != text::NumberProblem::kNone || !std::isfinite(first.value))
        return {GoodTableProblem::kFromNotANumber, first.problem, {}};
    const text::NumberReading last = text::ReadNumber(to, decimalMark);
    if (last.problem != text::NumberProblem::kNone || !std::isfinite(last.value))
        return {GoodTableProblem::kToNotANumber, last.problem, {}};
    return RequestFor(ruler, first.value, last.value);
}

GoodTableReading RequestFor(TableRuler ruler, double fromMm, double toMm)
{
    // Also false for a length that is not a number.
    const auto inRange = [](double mm) { return mm >= 0 && mm <= kLongestTableMm; };
    // Checked before rounding, so -0.5 is refused instead of being rounded up to 0.
    if (!inRange(fromMm) || !inRange(toMm))
        return {GoodTableProblem::kOutOfRange, text::NumberProblem::kNone, {}};
    // 10.2 to 12.7 becomes 11 to 12, but 10.2 to 10.8 becomes 11 to 10 and is refused below.
    const int first = static_cast<int>(std::ceil(fromMm));
    const int last = static_cast<int>(std::floor(toMm));
    if (first > last)
        return {GoodTableProblem::kFromAfterTo, text::NumberProblem::kNone, {}};
    return {GoodTableProblem::kNone, text::NumberProblem::kNone, {ruler, first, last}};
}

std::optional<TableRuler> TableRulerNamed(std::string_view name)
{
    if (name == "522" || name == "52.2")
        return TableRuler::k522;
    if (name == "429" || name == "42.9")
        return TableRuler::k429;
    if (name == "388" || name == "38.8")
        return TableRuler::k388;
    if (name == "all")
        return TableRuler::kAll;
    return std::nullopt;
}

}  // namespace nox::pages

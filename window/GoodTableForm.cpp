/*
 * Turns the form's texts, or two plain lengths, into a request in whole millimetres.
 * ReadGoodTableForm only parses and then calls RequestFor, which holds the range and order checks,
 * so both ways in obey the same limits. The first problem found is the one returned, with an empty
 * request.
 */
#include "window/GoodTableForm.h"

#include <cmath>

#include "ruler/RulerKinds.h"
#include "window/LocaleNumber.h"

namespace nox::window {

// Relies on the enumerators standing in the order of kRulerKinds; one beyond the table gives 0.
double RulerLengthOf(TableRuler ruler)
{
    const int index = static_cast<int>(ruler);
    return index < static_cast<int>(ruler::kRulerKinds.size()) ? ruler::kRulerKinds[index].length
                                                               : 0;
}

GoodTableReading ReadGoodTableForm(TableRuler ruler, std::u16string_view from,
                                   std::u16string_view to, char16_t decimalMark)
{
    const std::optional<double> first = ParseLocaleNumber(from, decimalMark);
    if (!first || !std::isfinite(*first))
        return {GoodTableProblem::kFromNotANumber, {}};
    const std::optional<double> last = ParseLocaleNumber(to, decimalMark);
    if (!last || !std::isfinite(*last))
        return {GoodTableProblem::kToNotANumber, {}};
    return RequestFor(ruler, *first, *last);
}

GoodTableReading RequestFor(TableRuler ruler, double fromMm, double toMm)
{
    // Also false for a length that is not a number.
    const auto inRange = [](double mm) { return mm >= 0 && mm <= kLongestTableMm; };
    if (!inRange(fromMm) || !inRange(toMm))
        return {GoodTableProblem::kOutOfRange, {}};
    // Rounded inward, so the table stays within what was asked: 100.2 to 104.7 becomes 101 to 104.
    // 100.2 to 100.8 holds no whole millimetre and becomes 101 and 100, reported as kFromAfterTo.
    const int first = static_cast<int>(std::ceil(fromMm));
    const int last = static_cast<int>(std::floor(toMm));
    if (first > last)
        return {GoodTableProblem::kFromAfterTo, {}};
    return {GoodTableProblem::kNone, {ruler, first, last}};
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

}  // namespace nox::window

#include "window/GoodTableForm.h"

#include <cmath>

#include "ruler/RulerKinds.h"
#include "window/LocaleNumber.h"

namespace nox::window {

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
    if (*first < 0 || *last < 0 || *first > kLongestTableMm || *last > kLongestTableMm)
        return {GoodTableProblem::kOutOfRange, {}};
    const int fromMm = static_cast<int>(std::ceil(*first));
    const int toMm = static_cast<int>(std::floor(*last));
    if (fromMm > toMm)
        return {GoodTableProblem::kFromAfterTo, {}};
    return {GoodTableProblem::kNone, {ruler, fromMm, toMm}};
}

std::optional<TableRuler> TableRulerNamed(std::string_view name)
{
    if (name == "522")
        return TableRuler::k522;
    if (name == "429")
        return TableRuler::k429;
    if (name == "388")
        return TableRuler::k388;
    if (name == "all")
        return TableRuler::kAll;
    return std::nullopt;
}

}  // namespace nox::window

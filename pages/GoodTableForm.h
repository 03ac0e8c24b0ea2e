// The form of a good-size table, as its dialog and the command line fill it:
// the ruler (one of the three, or all three), and the lengths from and to,
// read and checked the same way in both shells.
#pragma once

#include <optional>
#include <string_view>

#include "ruler/GoodRun.h"
#include "text/LocaleNumber.h"

namespace nox::pages {

// The choices of the ruler field, in the order the dialog lists them.
enum class TableRuler { k522, k429, k388, kAll };
inline constexpr int kTableRulerChoices = 4;

// The longest length a table goes to: the view's 15 m.
inline constexpr int kLongestTableMm = 15'000;

// What the table's form holds when it first opens.
inline constexpr int kFirstTableFromMm = 0;
inline constexpr int kFirstTableToMm = 3'000;

struct GoodTableRequest {
    TableRuler ruler = TableRuler::k522;
    int fromMm = 0;  // whole millimetres, both included
    int toMm = 0;
    // The sizes good on all three keep this margin inside every run.
    double marginMm = ruler::kDefaultMarginMm;
};

// The ruler's length in millimetres; 0 for all three.
double RulerLengthOf(TableRuler ruler);

enum class GoodTableProblem {
    kNone,
    kFromNotANumber,
    kToNotANumber,
    kOutOfRange,  // below 0 or beyond kLongestTableMm
    kFromAfterTo,
};

struct GoodTableReading {
    GoodTableProblem problem = GoodTableProblem::kNone;
    // Why "from" or "to" is not a number, for those two problems.
    text::NumberProblem number = text::NumberProblem::kNone;
    GoodTableRequest request;  // meaningful when there is no problem
};

// The table between two lengths in millimetres: a length that is not whole
// counts from the next whole millimetre up (from) or down (to).
GoodTableReading RequestFor(TableRuler ruler, double fromMm, double toMm);

// The lengths as typed, in millimetres, read as ReadNumber reads them.
GoodTableReading ReadGoodTableForm(TableRuler ruler, std::u16string_view from,
                                   std::u16string_view to, char16_t decimalMark);

// "522", "429", "388" (or "52.2", "42.9", "38.8", as nox-lookup names them
// too) or "all", as the command line names the ruler.
std::optional<TableRuler> TableRulerNamed(std::string_view name);

}  // namespace nox::pages

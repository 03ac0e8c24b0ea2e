// Numbers as people type them, whatever their locale: one '.' or one ',' is
// the decimal mark (and so is the locale's own mark, where it is another
// character), so that "810,5" and "810.5" are the same size everywhere. A
// text that groups thousands ("1.234,5", "1,234.5", "1 234") or has two marks
// ("8.10.5") could be read two ways, ten or a thousand times apart: it is
// refused, with the reason.
#pragma once

#include <optional>
#include <string_view>

namespace nox::text {

enum class NumberProblem {
    kNone,
    kEmpty,            // nothing but spaces
    kNotANumber,       // no number, whatever its marks
    kGroupSeparators,  // thousands grouped with '.', ',', spaces or apostrophes
    kTwoMarks,         // more than one decimal mark, not as groups of thousands
};

struct NumberReading {
    NumberProblem problem = NumberProblem::kEmpty;
    double value = 0;  // meaningful when there is no problem
};

// The number in text. Accepted besides the one mark: spaces around it, a
// sign ('-', '+' or U+2212 minus), an exponent ("1,5e3"), and "nan" and
// "inf" in any case. A number too large for a double, or one too small that
// rounds to zero, is no number.
NumberReading ReadNumber(std::u16string_view text, char16_t decimalMark);

// The number, or nothing for a text ReadNumber refuses.
std::optional<double> ParseLocaleNumber(std::u16string_view text, char16_t decimalMark);

}  // namespace nox::text

// Lengths as the user types them on the command line, read alike by nox and
// nox-lookup.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nox::text {

struct LengthReading {
    std::optional<double> millimetres;
    std::string error;  // one line, set when millimetres is empty
};

// "810mm", "81cm", "81", "0.81m", "81,5", "-6.5 cm": a decimal number with a
// point or a comma, then an optional unit (cm when none).
LengthReading ReadLength(std::string_view text);

// As ReadLength, but millimetres when no unit is given: "--margin 5", "--frame 4cm".
LengthReading ReadMillimetres(std::string_view text);

struct SizesReading {
    std::vector<double> millimetres;  // empty when the text is no size
    std::string error;
};

// "81x212", "810x2120mm", "0.81x2.12m", "81cmx2120mm", "81×212", "300": one
// to three lengths joined by x (or X, or ×). A part without a unit takes the
// last part's unit: "810x2120mm" is 810 mm by 2120 mm.
SizesReading ReadSizes(std::string_view text);

// Whether the text has an x (or X, or ×) between sizes: "81x212", "81x".
bool HoldsSizeSeparator(std::string_view text);

}  // namespace nox::text

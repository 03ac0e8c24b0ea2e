// Lengths and ruler names as the user types them on the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lookup {

struct LengthReading {
    std::optional<double> millimetres;
    std::string error;  // one line, set when millimetres is empty
};

// "810mm", "81cm", "81", "0.81m", "81,5", "-6.5 cm": a decimal number with a
// point or a comma, then an optional unit (cm when none).
LengthReading ReadLength(std::string_view text);

struct RulerChoice {
    std::optional<double> rulerLength;  // 522, 429 or 388
    std::string error;
};

// "522", "429", "388" or their lengths in centimetres "52.2", "42.9", "38.8".
RulerChoice ReadRuler(std::string_view text);

}  // namespace lookup

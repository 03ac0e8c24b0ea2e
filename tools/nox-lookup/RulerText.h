// A ruler as the user names it on nox-lookup's command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nox::lookup {

struct RulerChoice {
    std::optional<double> rulerLength;  // 522, 429 or 388
    std::string error;
};

// "522", "429", "388" or their lengths in centimetres "52.2", "42.9", "38.8".
RulerChoice ReadRuler(std::string_view text);

}  // namespace nox::lookup

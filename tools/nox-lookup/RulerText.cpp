#include "tools/nox-lookup/RulerText.h"

#include "ruler/RulerKinds.h"
#include "text/DecimalNumber.h"
#include "text/EscapedText.h"

namespace nox::lookup {

RulerChoice ReadRuler(std::string_view text)
{
    const std::string error =
        text::QuotedArgument(text) + " is not a ruler (use 522, 429 or 388, or 52.2, 42.9 or 38.8)";
    const auto prefix = text::ReadDecimalPrefix(text);
    if (!prefix || prefix->length != text.size())
        return {std::nullopt, error};
    // A ruler named by its length in centimetres is that many tenths of its cycle
    // in mm: the number is tried as it is and with its point moved one place.
    constexpr int kCentimetreShift = 1;
    for (const int shift : {0, kCentimetreShift}) {
        const auto length = text::ToDouble(prefix->number, shift);
        if (length && ruler::FindRulerKind(*length) != nullptr)
            return {length, {}};
    }
    return {std::nullopt, error};
}

}  // namespace nox::lookup

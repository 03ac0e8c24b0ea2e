/*
 * Writes each ruler's length as text with the given decimal separator and converts it to every
 * script up front, so that drawing only picks a form by script index.
 */
#include "drawing/RulerCaptions.h"

#include "ruler/Captions.h"
#include "ruler/ScriptCodec.h"

namespace nox::drawing {
namespace {

std::array<std::u16string, 3> CaptionForms(double rulerLength, char16_t decimalSeparator)
{
    const std::u16string text = ruler::RulerCaptionText(rulerLength, decimalSeparator);
    std::array<std::u16string, 3> forms;
    for (ruler::ScriptIndex script = 0; script < ruler::kScriptCount; ++script)
        forms[static_cast<std::size_t>(script)] = ruler::FormOf(text, script);
    return forms;
}

}  // namespace

RulerCaptions MakeRulerCaptions(char16_t decimalSeparator)
{
    // The order must match the fields r522, r429, r388.
    return {CaptionForms(522, decimalSeparator), CaptionForms(429, decimalSeparator),
            CaptionForms(388, decimalSeparator)};
}

}  // namespace nox::drawing

/*
 * Gives a screen reader Unicode text, decoding TCVN3 and copying other scripts unchanged.
 */
#include "ruler/AccessibleText.h"

#include "ruler/ScriptCodec.h"

namespace nox::ruler {

namespace {

constexpr char16_t kLastTcvn3Code = 0xFF;

}  // namespace

std::u16string AccessibleText(std::u16string_view text, ruler::ScriptIndex script)
{
    if (script != ruler::kTcvn3)
        return std::u16string(text);
    std::u16string readable = ruler::FromTcvn3(text);
    // Restoring by index needs FromTcvn3 to return one character per code.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] > kLastTcvn3Code)
            readable[i] = text[i];
    }
    return readable;
}

}  // namespace nox::ruler

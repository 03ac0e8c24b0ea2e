/*
 * Runs the codec once per script, so that each slot holds the form its index names.
 */
#include "ruler/ScriptTexts.h"

#include "ruler/ScriptCodec.h"

namespace nox::ruler {

ScriptTexts InEveryScript(std::u16string_view unicode)
{
    ScriptTexts texts;
    for (ScriptIndex script = 0; script < kScriptCount; ++script) {
        texts[script] = InScript(unicode, script);
    }
    return texts;
}

}  // namespace nox::ruler

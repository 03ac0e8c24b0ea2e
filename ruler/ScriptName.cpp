/*
 * Matches the word exactly, letter case included; any other word, the empty one too, gives
 * nothing.
 */
#include "ruler/ScriptName.h"

namespace nox::ruler {

std::optional<ScriptIndex> ScriptNamed(std::string_view name)
{
    if (name == "plain" || name == "no-accents")
        return kNoAccents;
    if (name == "unicode")
        return kUnicode;
    if (name == "tcvn3")
        return kTcvn3;
    return std::nullopt;
}

}  // namespace nox::ruler

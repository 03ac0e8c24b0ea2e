// The three scripts in which every Vietnamese text exists, and the query
// through which the model asks which one is current.
#pragma once

#include <cstdint>

namespace nox::ruler {

using ScriptIndex = std::int16_t;
inline constexpr ScriptIndex kNoAccents = 0;
inline constexpr ScriptIndex kUnicode = 1;
inline constexpr ScriptIndex kTcvn3 = 2;
inline constexpr int kScriptCount = 3;

// Implemented by the main window, which reads its option buttons at every call.
class ScriptQuery {
public:
    virtual ~ScriptQuery() = default;
    virtual ScriptIndex SelectedScript() const = 0;
};

}  // namespace nox::ruler

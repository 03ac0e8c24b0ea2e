// A script query with a set answer: the command-line tool's chosen script,
// and the script of a test or a benchmark.
#pragma once

#include "ruler/Script.h"

namespace nox::ruler {

class FixedScript final : public ScriptQuery {
public:
    explicit FixedScript(ScriptIndex script) : selected(script) {}
    ScriptIndex SelectedScript() const override { return selected; }
    void Select(ScriptIndex script) { selected = script; }

private:
    ScriptIndex selected;
};

}  // namespace nox::ruler

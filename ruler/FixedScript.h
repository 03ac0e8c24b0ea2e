// A script query with a set answer: the command-line tool's chosen script,
// and the script of a test or a benchmark.
#pragma once

#include "Script.h"

namespace ruler {

class FixedScript final : public ScriptQuery {
public:
    explicit FixedScript(ScriptIndex script) : script_(script) {}
    ScriptIndex SelectedScript() const override { return script_; }
    void Select(ScriptIndex script) { script_ = script; }

private:
    ScriptIndex script_;
};

}  // namespace ruler

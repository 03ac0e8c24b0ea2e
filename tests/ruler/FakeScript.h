// A script choice that a test sets directly.
#pragma once

#include "ruler/Script.h"

namespace ruler::testing {

class FakeScript : public ScriptQuery {
public:
    explicit FakeScript(ScriptIndex script) : script_(script) {}
    ScriptIndex SelectedScript() const override { return script_; }
    void Select(ScriptIndex script) { script_ = script; }

private:
    ScriptIndex script_;
};

}  // namespace ruler::testing

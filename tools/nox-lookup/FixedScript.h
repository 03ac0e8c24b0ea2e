// The script chosen on the command line, answered to the ruler model's query.
#pragma once

#include "ruler/Script.h"

namespace lookup {

class FixedScript final : public ruler::ScriptQuery {
public:
    explicit FixedScript(ruler::ScriptIndex script) : script_(script) {}
    ruler::ScriptIndex SelectedScript() const override { return script_; }

private:
    ruler::ScriptIndex script_;
};

}  // namespace lookup

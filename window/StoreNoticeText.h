// The status bar's line for a notice of the settings store, in the program's
// language. It names the file by its name alone, so that the line fits the
// status bar's first panel.
#pragma once

#include <string>

#include "ruler/Script.h"
#include "settings/StoreNotice.h"

namespace nox::window {

// In a script from 0 to 2; empty for any other.
std::u16string StoreNoticeText(const settings::StoreNotice& notice, ruler::ScriptIndex script);

}  // namespace nox::window

// The sheet's files on the Qt shell: the file dialogs, the sheet file layer's
// save, open and export, its one-line messages in the current script, and the
// list of files used last in the settings store.
#pragma once

#include "qt/SheetFiles.h"
#include "ruler/Script.h"
#include "window/SettingsStore.h"

namespace nox::qt {

// Both are asked at every call and must outlive what is returned.
SheetFiles SheetFileDialogs(window::SettingsStore& store, const ruler::ScriptQuery& script);

}  // namespace nox::qt

// What the sheet window asks of the sheet file: saving, opening and the CSV
// export, with their file dialogs and messages. Whoever makes the window
// fills these in from the sheet file layer; a function left empty leaves its
// button disabled and its answer out of the closing question.
#pragma once

#include <functional>
#include <optional>

#include "window/Sheet.h"

class QWidget;

namespace nox {

struct SheetFiles {
    // True once the sheet is saved (false when the user cancels or it fails).
    std::function<bool(QWidget& parent, const window::Sheet& sheet)> save;
    // The sheet read from the file the user picks; none when they cancel or
    // the file is refused (the layer tells them why).
    std::function<std::optional<window::Sheet>(QWidget& parent)> open;
    std::function<void(QWidget& parent, const window::Sheet& sheet)> exportCsv;
};

}  // namespace nox

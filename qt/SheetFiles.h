// What the sheet window asks of the sheet's files: saving, opening, the files
// used last and the CSV export, with their file dialogs and messages. The
// window keeps which file its sheet is in; a function left empty leaves its
// button disabled and its answer out of the closing question.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "sheet/Sheet.h"

class QWidget;

namespace nox::qt {

struct OpenedSheet {
    sheet::Sheet sheet;
    std::filesystem::path file;
};

struct SheetFiles {
    // Saves the sheet to file, or to one the user picks when file is empty;
    // the file it is now in, or none when the user cancelled or it failed
    // (and they were told why).
    std::function<std::optional<std::filesystem::path>(QWidget& parent, const sheet::Sheet& sheet,
                                                       const std::filesystem::path& file)>
        save;
    // The sheet in file, or in one the user picks when file is empty; none
    // when they cancel or the file is refused (and they were told why).
    std::function<std::optional<OpenedSheet>(QWidget& parent, const std::filesystem::path& file)>
        open;
    // The files opened or saved last, the most recent first.
    std::function<std::vector<std::filesystem::path>()> recent;
    std::function<void(QWidget& parent, const sheet::Sheet& sheet)> exportCsv;
};

}  // namespace nox::qt

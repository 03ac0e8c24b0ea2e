// The command line that writes a PDF without showing a window:
//   nox --pdf OUT.pdf SHEET.json
//   nox --pdf OUT.pdf --good RULER FROM TO      (RULER: 522, 429, 388 or all; mm)
// either followed, if wished, by --script no-accents|unicode|tcvn3 (by
// default the script the program was last used in).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ruler/Script.h"
#include "window/GoodTableForm.h"

namespace nox::window {

struct PdfJob {
    std::filesystem::path output;
    std::optional<std::filesystem::path> sheetFile;  // none: a good-size table
    GoodTableRequest table;
    std::optional<ruler::ScriptIndex> script;
};

struct PdfArguments {
    bool asked = false;   // the first argument is --pdf
    std::string problem;  // one line, for standard error; empty when the job is good
    PdfJob job;
};

// The arguments after the program's name.
PdfArguments ReadPdfArguments(const std::vector<std::string>& arguments);

}  // namespace nox::window

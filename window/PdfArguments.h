// The command line that writes a PDF without showing a window:
//   nox --pdf OUT.pdf SHEET.noxsheet
//   nox --pdf OUT.pdf --good RULER FROM TO      (RULER: 522, 429, 388 or all)
// with, if wished, --script plain|no-accents|unicode|tcvn3 (by default the
// script the program was last used in, Unicode before it was ever used). The
// options come in any order; FROM and TO are lengths as nox-lookup reads
// them (700mm, 70cm, 0.7m, 70,5; centimetres when no unit is given).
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
    bool asked = false;   // --pdf is among the options
    std::string problem;  // one line, for standard error; empty when the job is good
    PdfJob job;
};

// The arguments after the program's name.
PdfArguments ReadPdfArguments(const std::vector<std::string>& arguments);

// Whether --pdf comes among the options (before any "--").
bool AsksForPdf(const std::vector<std::string>& arguments);

}  // namespace nox::window

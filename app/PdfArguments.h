// The command line that writes a PDF without showing a window:
//   nox --pdf OUT.pdf SHEET.json
//   nox --pdf OUT.pdf --good RULER FROM TO
// either followed, if wished, by --script plain|unicode|tcvn3 (by default the
// script the program was last used in). RULER, FROM and TO are written as
// nox-lookup's --good takes them (522, 52.2 ... or all; 70 or 700mm or 0.7m,
// centimetres when no unit is given).
#pragma once

#include <string>
#include <vector>

#include "window/PdfJob.h"

namespace nox::app {

struct PdfArguments {
    bool asked = false;   // the first argument is --pdf
    std::string problem;  // one line, for standard error; empty when the job is sound
    window::PdfJob job;
};

// The arguments after the program's name.
PdfArguments ReadPdfArguments(const std::vector<std::string>& arguments);

}  // namespace nox::app

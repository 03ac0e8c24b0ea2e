// The reading under the marker, as the status bar's first panel shows it: for
// each ruler the palace and sub-division in the current script, in the look
// of the check's verdict (red good, underlined dark orange near an edge,
// black bad); and its tooltip, the checks of the size sheet for the position:
// the run, its edges and the allowed range of a good size, the nearest good
// sizes of a near or bad one, and what the names mean.
#pragma once

#include <string>
#include <vector>

#include "drawing/DrawingSurface.h"
#include "ruler/Script.h"

namespace nox::window {

// A piece of the reading drawn in one colour and one font.
struct ReadingPiece {
    std::u16string text;  // a name of the TCVN3 script in its TCVN3 codes
    drawing::Bgr colour;
    bool tcvn3Font;  // the names of the TCVN3 script; never digits or separators
    bool underline;  // the names of a size near an edge

    bool operator==(const ReadingPiece&) const = default;
};

// "52.2  palace · sub-division" for each ruler, three blanks between rulers:
// four pieces per ruler (length, palace, separator, sub-division), only the
// length for a position that has no palace. Lengths are black. Sizes are
// checked with the program's margin (see StoredSettings.h).
std::vector<ReadingPiece> ReadingPieces(double markerMm, double marginMm, ruler::ScriptIndex script,
                                        char16_t decimalMark);

// The position, then for each ruler a line of its names and verdict and
// indented lines of its check and its meanings; a line when the position is
// good on all three rulers, the margin, and the tradition note. Lines end in
// '\n' but the last. Both shells show tooltips as plain text in the system
// font, which has no TCVN3 letters: the TCVN3 script's tooltip is in Unicode.
std::u16string ReadingToolTip(double markerMm, double marginMm, ruler::ScriptIndex script,
                              char16_t decimalMark);

}  // namespace nox::window

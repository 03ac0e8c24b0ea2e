// The reading under the marker, as the status bar's first panel shows it: for
// each ruler the palace and sub-division in the current script, red for a good
// palace and black for a bad one; and its tooltip, the nearest good sizes
// around the marker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruler/Script.h"
#include "window/DrawingSurface.h"

namespace nox::window {

// A piece of the reading drawn in one colour and one font.
struct ReadingPiece {
    std::u16string text;  // a name of the TCVN3 script in its TCVN3 codes
    Bgr colour;
    bool tcvn3Font;  // the names of the TCVN3 script; never digits or separators

    bool operator==(const ReadingPiece&) const = default;
};

// "52.2  palace · sub-division" for each ruler, three blanks between rulers:
// four pieces per ruler (length, palace, separator, sub-division), only the
// length for a position that has no palace. Lengths are black.
std::vector<ReadingPiece> ReadingPieces(double markerMm, ruler::ScriptIndex script,
                                        char16_t decimalMark);

// One line for the position and one for each ruler, with the nearest good
// whole millimetres below and above it and how far they are; a last line when
// the position is good on all three rulers. Lines end in '\n' but the last.
std::u16string ReadingToolTip(double markerMm, char16_t decimalMark,
                              std::u16string_view positiveSign);

}  // namespace nox::window

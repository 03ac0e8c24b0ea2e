// A text wrapped for an 80-column terminal, for a box that wraps its lines
// itself: the lines that carry a paragraph on are joined to it.
#pragma once

#include <string>
#include <string_view>

namespace nox::program {

// A line carries on the one before when it is indented to where that line's
// text starts: its indentation, or the column after a gap of two spaces or
// more ("FILE     a size sheet" starts its text after the gap). Blank lines
// and every other break stay; the text ends with a line end.
std::string UnwrappedText(std::string_view text);

}  // namespace nox::program

// A sheet's checks as CSV (RFC 4180) for a spreadsheet: the columns of
// SheetRows with a header line, in Unicode, as UTF-8 with a byte-order mark
// (a spreadsheet program reads a CSV file as UTF-8 only with one), lines
// ending in CR LF.
#pragma once

#include <string>
#include <string_view>

#include "window/Sheet.h"

namespace nox::window {

// One field as CSV writes it: in double quotes, its own doubled, when it
// holds a comma, a semicolon or a tab (the other list separators a
// spreadsheet may split at), a quote or a line break; as it is otherwise.
std::string CsvField(std::string_view utf8);

// A field of text the user typed, which a spreadsheet must not take for a
// formula: one that begins with = + - @, a tab or a carriage return gets an
// apostrophe before it and quotes around it (OWASP's rule against CSV
// injection); any other is a CsvField.
std::string CsvTextField(std::string_view utf8);

// Unicode whatever the window's script: a spreadsheet cannot read TCVN3's
// 8-bit codes, and has the fonts for Unicode. Of the columns only the label
// is the user's text; the others are Nox's own names and numbers, which stay
// as they are, so that a spreadsheet reads the numbers as numbers.
std::string SheetCsv(const Sheet& sheet);

}  // namespace nox::window

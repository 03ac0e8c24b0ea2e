// An argument as an error line shows it: quoted, on one line and short, so
// that whatever it holds can neither break the line nor reach the terminal as
// a command.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nox::lookup {

// Enough to recognise any length, option or script name.
inline constexpr std::size_t kQuotedCharacters = 40;
// A file's path: its name is at the end, and tells it from its neighbours.
inline constexpr std::size_t kQuotedPathCharacters = 300;

// text in double quotes, with escapes for a control character (\n, \t, \r,
// \x1b), a byte that is not part of a UTF-8 character (\xff), a character that
// breaks or reorders a line (\u2028, \u202e), the quote and the backslash. Past
// maxCharacters characters (a stray byte counts as one) the rest is left
// out and "…" follows the closing quote.
std::string QuotedArgument(std::string_view text, std::size_t maxCharacters = kQuotedCharacters);

}  // namespace nox::lookup

// Text on its way to a terminal, a log or an error line, where a control
// character, a character that breaks or reorders a line, or a stray byte must
// not act: each is shown as an escape (\x1b, \u202e, \xe9) instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nox::text {

// Enough to recognise any length, option or script name.
inline constexpr std::size_t kQuotedCharacters = 40;
// A file's path: its name is at the end, and tells it from its neighbours.
inline constexpr std::size_t kQuotedPathCharacters = 300;

// A character that acts instead of showing: the C0 and C1 controls, DEL, NUL,
// and those that break or reorder a line (the line and paragraph separators,
// the Arabic letter mark, the left-to-right and right-to-left marks, the
// bidirectional embeddings, overrides and isolates).
bool IsControlCharacter(char32_t c);

inline constexpr std::size_t kWholeText = std::string_view::npos;

// text with every control character escaped (\n, \t, \r by name, others as
// \x1b or \u0085), and every byte that is not part of a UTF-8 character as
// \xff. Quotes and backslashes stay as they are. Past maxCharacters
// characters the rest is left out and "…" ends the text.
std::string EscapedText(std::string_view text, std::size_t maxCharacters = kWholeText);
// The same for UTF-16, where a surrogate without its partner is shown as \ud800.
std::u16string EscapedText(std::u16string_view text, std::size_t maxCharacters = kWholeText);

// text in double quotes, escaped as EscapedText does, the quote and the
// backslash as well, so that whatever it holds can neither break the line nor
// reach the terminal as a command. Past maxCharacters characters (a stray
// byte counts as one) the rest is left out and "…" follows the closing quote.
std::string QuotedArgument(std::string_view text, std::size_t maxCharacters = kQuotedCharacters);

}  // namespace nox::text

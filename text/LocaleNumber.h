// Numbers typed the way the user's locale writes them, read as the Qt
// shell's QLocale::toDouble reads them for the locales that write the
// decimal mark '.' and group thousands with ',' (C, English), or the other
// way round (German, Vietnamese): the same texts are accepted, with the same
// value.
#pragma once

#include <optional>
#include <string_view>

namespace nox::text {

// The number in text, or nothing when text is no number. Accepted: spaces
// around it, a sign ('-', '+' or U+2212 minus), digits grouped by threes
// before the decimal mark, an exponent ("1,5e3"), and "nan" and "inf" in any
// case. A number too large for a double, or one too small that rounds to
// zero, is rejected.
std::optional<double> ParseLocaleNumber(std::u16string_view text, char16_t decimalMark);

}  // namespace nox::text

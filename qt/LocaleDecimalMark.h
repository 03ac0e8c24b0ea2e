// The decimal mark of the user's locale, which the behaviour layer is given
// rather than reading a locale itself.
#pragma once

#include <QLocale>

namespace nox::qt {

inline char16_t LocaleDecimalMark() { return QLocale().decimalPoint().at(0).unicode(); }

}  // namespace nox::qt

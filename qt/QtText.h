// The behaviour layer's UTF-16 texts as Qt's.
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace nox::qt {

inline QString ToQString(std::u16string_view text) { return QStringView(text).toString(); }

}  // namespace nox::qt

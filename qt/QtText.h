// The behaviour layer's UTF-16 texts as Qt's, and Qt's file names as paths.
#pragma once

#include <QString>
#include <QStringView>
#include <filesystem>
#include <string_view>

namespace nox::qt {

inline QString ToQString(std::u16string_view text) { return QStringView(text).toString(); }

// A name a file dialog gave; what reaches the system is the path, never the
// QString, which cannot hold every name the disk does.
inline std::filesystem::path ToPath(const QString& name)
{
    return std::filesystem::path(name.toStdU16String());
}

}  // namespace nox::qt

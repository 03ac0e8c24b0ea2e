// Reads the tip file: one tip per line, 8-bit text in Windows-1252.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace nox {

// A line ends at CR LF, at a lone CR, or at a lone LF (a file saved on Unix);
// empty lines are tips too, and a last line without an ending counts. Binary
// bytes are read like any other byte. A file of any size is safe: a line keeps
// its first kMaxTipCharacters characters and reading stops after kMaxTipLines.
inline constexpr qsizetype kMaxTipCharacters = 1024;
inline constexpr qsizetype kMaxTipLines = 1000;

// nullopt when the device fails while reading.
std::optional<QStringList> ReadTipLines(QIODevice& device);

// nullopt when the path names no file or the file cannot be opened or read.
std::optional<QStringList> ReadTipFile(const QString& path);

}  // namespace nox

/*
 * Reads Windows-1252 text into lines, limited in number and length. ReadTipFile opens a regular
 * file and ReadTipLines feeds it in chunks to a LineSplitter, whose state carries over from one
 * chunk to the next. No value means the input could not be read; an empty file gives an empty
 * list.
 */
#include "qt/TipFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <array>

#include "qt/Windows1252.h"

namespace nox {

namespace {

constexpr qint64 kReadChunkBytes = 64 * 1024;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Collects the lines of a byte stream that arrives in pieces.
class LineSplitter {
public:
    // False once enough lines are kept.
    bool Feed(const char* bytes, qint64 count)
    {
        for (qint64 i = 0; i < count && !Full(); ++i)
            Take(bytes[i]);
        return !Full();
    }

    QStringList Finish()
    {
        // A last line without a line end still counts: "a\nb" gives two lines, "a\n" only one.
        if (lineOpen && !Full())
            lines.append(line);
        return lines;
    }

private:
    bool Full() const { return lines.size() >= kMaxTipLines; }

    void Take(char byte)
    {
        // The flag outlives a chunk, so a CR LF split between two chunks still ends one line.
        // "a\r\n\r\nb" gives "a", an empty line and "b".
        if (byte == kLineFeed && afterCarriageReturn) {  // the LF of a CR LF
            afterCarriageReturn = false;
            return;
        }
        afterCarriageReturn = byte == kCarriageReturn;
        if (byte == kCarriageReturn || byte == kLineFeed) {
            lines.append(line);
            line.clear();
            lineOpen = false;
            return;
        }
        lineOpen = true;
        // Characters past the limit are dropped until the next line end; they do not start a new
        // line.
        if (line.size() < kMaxTipCharacters)
            line.append(FromWindows1252(static_cast<unsigned char>(byte)));
    }

    QStringList lines;
    QString line;
    bool lineOpen = false;  // bytes seen since the last line end
    bool afterCarriageReturn = false;
};

}  // namespace

std::optional<QStringList> ReadTipLines(QIODevice& device)
{
    LineSplitter splitter;
    std::array<char, kReadChunkBytes> chunk{};
    for (;;) {
        const qint64 count = device.read(chunk.data(), chunk.size());
        // A read error discards the lines gathered so far.
        if (count < 0)
            return std::nullopt;
        if (count == 0 || !splitter.Feed(chunk.data(), count))
            break;
    }
    return splitter.Finish();
}

std::optional<QStringList> ReadTipFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadTipLines(file);
}

}  // namespace nox

/*
 * Cuts a byte stream into UTF-16 lines. ReadTipFile opens the path and ReadTipLines reads it in
 * chunks, feeding a splitter that keeps its state between them, so a line or a CR LF may straddle
 * two chunks. Reading ends with the stream, at the byte limit or once the splitter is full.
 */
#include "window/TipFileReader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "text/Windows1252.h"

namespace nox::window {

namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Collects the lines of a byte stream that arrives in pieces.
class LineSplitter {
public:
    // False once enough lines are kept.
    bool Feed(const char* bytes, std::size_t count)
    {
        for (std::size_t i = 0; i < count && !Full(); ++i)
            Take(bytes[i]);
        return !Full();
    }

    TipLines Finish()
    {
        // Text "a\nb" gives two tips, "a\n" only one, since the LF already closed it.
        if (lineOpen && !Full())
            lines.push_back(line);
        return std::move(lines);
    }

private:
    bool Full() const { return lines.size() >= kMaxTipLines; }

    void Take(char byte)
    {
        // The CR has already stored the line; storing again here would add an empty tip.
        if (byte == kLineFeed && afterCarriageReturn) {  // the LF of a CR LF
            afterCarriageReturn = false;
            return;
        }
        afterCarriageReturn = byte == kCarriageReturn;
        if (byte == kCarriageReturn || byte == kLineFeed) {
            lines.push_back(line);
            line.clear();
            lineOpen = false;
            return;
        }
        lineOpen = true;
        // Further characters are dropped up to the line's end, so the surplus starts no new tip.
        if (line.size() < kMaxTipCharacters)
            line.push_back(text::FromWindows1252(static_cast<unsigned char>(byte)));
    }

    TipLines lines;
    std::u16string line;
    bool lineOpen = false;  // bytes seen since the last line end
    bool afterCarriageReturn = false;
};

}  // namespace

std::optional<TipLines> ReadTipLines(std::istream& in)
{
    LineSplitter splitter;
    std::array<char, kReadChunkBytes> chunk{};
    for (std::size_t total = 0; total < kMaxTipFileBytes;) {
        const std::size_t wanted = std::min(chunk.size(), kMaxTipFileBytes - total);
        in.read(chunk.data(), static_cast<std::streamsize>(wanted));
        // A short last read sets eofbit and failbit but not badbit, so its bytes are still fed
        // below.
        if (in.bad())
            return std::nullopt;
        const auto count = static_cast<std::size_t>(in.gcount());
        total += count;
        if (count == 0 || !splitter.Feed(chunk.data(), count) || in.eof())
            break;
    }
    return splitter.Finish();
}

std::optional<TipLines> ReadTipFile(const std::filesystem::path& path)
{
    std::error_code error;
    // With the error code, a failed query gives false instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return ReadTipLines(file);
}

}  // namespace nox::window

/*
 * Checks how the bytes of a tip file become lines: line ends, Windows-1252 decoding, the limits on
 * line length, line count and bytes read, and the failures. Contents are fed through Lines from a
 * string; two stream buffers stand in for a file too big to build and for a failing disk, and
 * TempFolder serves the tests on real paths. A failed read gives nullopt, which differs from the
 * empty list of an empty file.
 */
#include "window/TipFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace nox::window {
namespace {

// A copy of the reader's value that must be kept equal to it by hand; otherwise the CR LF test no
// longer splits the pair between two pieces.
constexpr std::size_t kReadChunkBytes = 64 * 1024;  // the reader's piece size

TipLines Lines(const std::string& bytes)
{
    std::istringstream in(bytes);
    const auto lines = ReadTipLines(in);
    if (!lines)
        throw std::runtime_error("reading a string failed");
    return *lines;
}

std::u16string Repeated(std::size_t count, char16_t c) { return std::u16string(count, c); }

// 64 MiB of one byte without a line break, counting what it gives.
class HugeLine : public std::streambuf {
public:
    static constexpr std::size_t kBytes = std::size_t{64} << 20;
    std::size_t given = 0;

protected:
    // Hands out the same 4096 bytes again and again, so the 64 MiB are never held in memory. given
    // counts bytes offered to the stream, which may be slightly more than the reader took.
    int_type underflow() override
    {
        if (given >= kBytes)
            return traits_type::eof();
        given += piece.size();
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

private:
    std::string piece = std::string(4096, 'x');
};

// A stream whose every read fails, as a disk error does.
class FailingBytes : public std::streambuf {
protected:
    // The reading functions of std::istream catch this and set badbit, so by default the reader
    // sees a failed stream, not an exception.
    int_type underflow() override { throw std::runtime_error("read error"); }
};

// A file of its own in the temporary folder, removed afterwards.
class TempFolder {
public:
    // The object's address in the name keeps two folders alive in one process apart.
    TempFolder()
        : path(std::filesystem::temp_directory_path()
               / ("nox-tip-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))))
    {
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    const std::filesystem::path path;
};

TEST(TipFileReader, SplitsLinesAndReadsWindows1252)
{
    struct Case {
        const char* name;
        std::string bytes;
        TipLines lines;
    };
    // A line end closes a line and doesn't open another, so "\r\n" alone gives one empty line. CR
    // LF counts as one end, LF CR as two. Strings holding a NUL are given their length, as a plain
    // literal would stop there. Byte 0x81 has no Windows-1252 character and stays U+0081.
    const Case cases[] = {
        {"empty", "", {}},
        {"no line end", "tip", {u"tip"}},
        {"CR LF", "a\r\nb\r\n", {u"a", u"b"}},
        {"lone CR", "a\rb", {u"a", u"b"}},
        {"lone LF", "a\nb\n", {u"a", u"b"}},
        {"LF CR is two ends", "a\n\rb", {u"a", u"", u"b"}},
        {"CR CR LF", "a\r\r\nb", {u"a", u"", u"b"}},
        {"only a line end", "\r\n", {u""}},
        {"empty lines kept", "\r\n\r\nx\r\n\r\n", {u"", u"", u"x", u""}},
        {"Windows-1252", "\x80 \x81 \x9f \xe9 \xa0", {u"\u20ac \u0081 \u0178 \u00e9 \u00a0"}},
        {"NUL and controls", std::string("a\0b\x1a", 4), {std::u16string(u"a\0b\x1a", 4)}},
        {"TCVN3 bytes read unchanged", "\xb8\xa9", {u"\u00b8\u00a9"}},
        {"binary, lone CR, long line",
         std::string("bin\0\x01\xff\x80", 7) + "\rlone CR\r" + std::string(5000, 'x') + "\r\nend",
         {std::u16string(u"bin\0\x01\u00ff\u20ac", 7), u"lone CR",
          Repeated(kMaxTipCharacters, u'x'), u"end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.name;
}

TEST(TipFileReader, CrLfAcrossReadPieces)
{
    // The CR is the last byte of the first piece and the LF the first of the second. A reader that
    // forgot the CR between pieces would report an extra empty line.
    const std::string bytes = std::string(kReadChunkBytes - 1, 'a') + "\r\nb";
    EXPECT_EQ(Lines(bytes), (TipLines{Repeated(kMaxTipCharacters, u'a'), u"b"}));
}

TEST(TipFileReader, LongLineIsCutAndTheNextOneKept)
{
    // Everything after the limit is dropped up to the line end, so the surplus "xy" doesn't become
    // a line of its own.
    const std::string bytes = std::string(kMaxTipCharacters + 1, 'x') + "y\r\nnext";
    EXPECT_EQ(Lines(bytes), (TipLines{Repeated(kMaxTipCharacters, u'x'), u"next"}));
}

TEST(TipFileReader, LinesStopAtTheLimit)
{
    std::string bytes;
    for (std::size_t i = 0; i < kMaxTipLines + 5; ++i)
        bytes += std::to_string(i) + "\r\n";
    const TipLines lines = Lines(bytes);
    ASSERT_EQ(lines.size(), kMaxTipLines);
    // The lines are numbered from 0, so the last one kept bears the limit less one.
    const std::string last = std::to_string(kMaxTipLines - 1);
    EXPECT_EQ(lines.back(), std::u16string(last.begin(), last.end()));
}

TEST(TipFileReader, LastLineWithoutEndAtTheLimit)
{
    std::string bytes;
    for (std::size_t i = 0; i < kMaxTipLines; ++i)
        bytes += "t\n";
    bytes += "one too many";
    EXPECT_EQ(Lines(bytes).size(), kMaxTipLines);
}

// A huge file without line breaks is read no further than the byte limit.
TEST(TipFileReader, BytesStopAtTheLimit)
{
    EXPECT_EQ(Lines(std::string(kMaxTipFileBytes, 'x') + "\r\nnext"),
              TipLines{Repeated(kMaxTipCharacters, u'x')});
    // The 3 bytes left under the limit are CR, LF and "n", so the second line is cut to its first
    // letter. In the case above, the limit falls before the line end and "next" is never reached.
    EXPECT_EQ(Lines(std::string(kMaxTipFileBytes - 3, 'x') + "\r\nnext"),
              (TipLines{Repeated(kMaxTipCharacters, u'x'), u"n"}));

    HugeLine huge;
    std::istream in(&huge);
    const auto lines = ReadTipLines(in);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, TipLines{Repeated(kMaxTipCharacters, u'x')});
    // Reading goes by whole pieces, so one piece beyond the limit is allowed for.
    EXPECT_LE(huge.given, kMaxTipFileBytes + kReadChunkBytes);
}

TEST(TipFileReader, FailingStream)
{
    FailingBytes failing;
    std::istream in(&failing);
    EXPECT_EQ(ReadTipLines(in), std::nullopt);
}

TEST(TipFileReader, Files)
{
    const TempFolder folder;
    EXPECT_EQ(ReadTipFile({}), std::nullopt);
    EXPECT_EQ(ReadTipFile(folder.path / "missing"), std::nullopt);
    EXPECT_EQ(ReadTipFile(folder.path), std::nullopt);  // a directory is no tip file
    const auto tips = folder.path / "tips";
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // next line reads them. Binary mode keeps CR LF from being altered on Windows.
    std::ofstream(tips, std::ios::binary) << "one\r\ntwo";
    EXPECT_EQ(ReadTipFile(tips), (TipLines{u"one", u"two"}));
}

}  // namespace
}  // namespace nox::window

// An INI file read and changed the way the Windows profile functions do:
// "[section]" lines and "key=value" lines, names matched without regard to
// letter case and to surrounding blanks, the first matching section and key
// taken. Lines end at a line feed; a file without line feeds at carriage
// returns. Keys before the first section belong to the section named "".
// Nothing else is special: a line without "=" is a key without a value, and
// ";" starts no comment. Changes keep every other line as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nox::settings {

class IniFile {
public:
    explicit IniFile(std::string text);

    const std::string& Text() const { return fileText; }

    // The key's value with the blanks around it removed; nothing when the key
    // is missing or its line has no "=".
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Sets the key, adding it at the end of its section, or the section at the
    // end of the file, when missing. Leading blanks of value are dropped, and
    // value ends at a line break so that it cannot add lines of its own.
    // Returns whether the text changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

private:
    enum class LineKind { Blank, Section, Key };
    struct Line {
        std::size_t begin = 0;  // first byte of the line in fileText
        std::size_t end = 0;    // one past its last byte, line break excluded
        std::size_t next = 0;   // first byte of the next line
        LineKind kind = LineKind::Blank;
        std::string name;  // section or key name, trimmed
        std::optional<std::string> value;
    };

    void Parse();
    // Index of the first line of the section, or of the section's header; npos if none.
    std::size_t FindSection(std::string_view section) const;
    std::size_t FindKey(std::size_t sectionStart, std::string_view key) const;
    std::size_t SectionEnd(std::size_t sectionStart) const;
    // The line break for lines put at position: the file's own kind.
    std::string LineBreakAt(std::size_t position) const;
    void InsertLines(std::size_t position, bool breakFirst, const std::vector<std::string>& lines);

    std::string fileText;
    std::size_t bodyStart = 0;  // past a byte order mark
    std::vector<Line> parsedLines;
};

}  // namespace nox::settings

/*
 * Keeps the file as its raw text beside a list of parsed lines that hold byte offsets into that
 * text. Find searches the list; Set uses the same searches, then changes the text at one spot and
 * parses it all again, because an edit shifts the offsets behind it. Bytes outside that spot stay
 * as they were, including comments, spacing and line breaks. Sections and keys match without
 * regard to letter case, and the first match wins.
 */
#include "settings/IniFile.h"

#include "settings/CaseFold.h"

namespace nox::settings {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The profile functions' blanks: white space and the old end-of-file mark.
constexpr std::string_view kBlanks = " \t\n\v\f\r\x1A";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::size_t kNone = std::string::npos;

std::string_view TrimLeft(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view Trim(std::string_view text)
{
    text = TrimLeft(text);
    const auto last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

IniFile::IniFile(std::string text) : fileText(std::move(text)) { Parse(); }

void IniFile::Parse()
{
    parsedLines.clear();
    // The mark is left out of the first line, where it would hide an opening bracket or become
    // part of a key's name.
    bodyStart = std::string_view(fileText).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::size_t lastLineFeed = fileText.rfind('\n');
    std::size_t at = bodyStart;
    while (at < fileText.size()) {
        Line line;
        line.begin = at;
        // Up to the last line feed only line feeds end a line; behind it carriage returns do.
        // "a=1\r\nb=2\rc=3" gives three lines, while in "a=1\rb=2\n" the carriage return stays
        // inside a single line.
        std::size_t lineBreak = (lastLineFeed != kNone && at <= lastLineFeed)
                                    ? fileText.find('\n', at)
                                    : fileText.find('\r', at);
        line.end = lineBreak == kNone ? fileText.size() : lineBreak;
        line.next = lineBreak == kNone ? fileText.size() : lineBreak + 1;
        // With the carriage return outside begin to end, replacing a line leaves its break
        // untouched.
        if (line.end > line.begin && fileText[line.end - 1] == '\r')
            --line.end;  // the CR of a CR LF
        at = line.next;

        const std::string_view content =
            TrimLeft(std::string_view(fileText).substr(line.begin, line.end - line.begin));
        if (content.empty()) {
            parsedLines.push_back(std::move(line));
            continue;
        }
        // Text after the closing bracket is ignored. A line with no closing bracket falls through
        // and is taken as a key.
        if (content.front() == '[') {
            const std::size_t close = content.find(']');
            if (close != std::string_view::npos) {
                line.kind = LineKind::Section;
                line.name = Trim(content.substr(1, close - 1));
                parsedLines.push_back(std::move(line));
                continue;
            }
        }
        // Comments have no kind of their own: "; note" becomes a key of that name, so Set counts
        // it as content when it looks for the end of a section.
        line.kind = LineKind::Key;
        const std::size_t equals = content.find('=');
        line.name = Trim(content.substr(0, equals));
        // The first equals sign splits the line, so "a=b=c" has the value "b=c". Without one the
        // value stays unset, which differs from the empty value of "a=".
        if (equals != std::string_view::npos)
            line.value = std::string(Trim(content.substr(equals + 1)));
        parsedLines.push_back(std::move(line));
    }
}

// Returns the index of the line after the header, which equals the number of lines when the header
// is last, or kNone when there is no such section.
std::size_t IniFile::FindSection(std::string_view section) const
{
    section = Trim(section);
    if (section.empty())
        return 0;  // the keys before the first section
    for (std::size_t i = 0; i < parsedLines.size(); ++i) {
        if (parsedLines[i].kind == LineKind::Section && SameName(parsedLines[i].name, section))
            return i + 1;
    }
    return kNone;
}

std::size_t IniFile::SectionEnd(std::size_t sectionStart) const
{
    std::size_t i = sectionStart;
    while (i < parsedLines.size() && parsedLines[i].kind != LineKind::Section)
        ++i;
    return i;
}

std::size_t IniFile::FindKey(std::size_t sectionStart, std::string_view key) const
{
    key = Trim(key);
    const std::size_t end = SectionEnd(sectionStart);
    for (std::size_t i = sectionStart; i < end; ++i) {
        if (parsedLines[i].kind == LineKind::Key && SameName(parsedLines[i].name, key))
            return i;
    }
    return kNone;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const
{
    const std::size_t start = FindSection(section);
    if (start == kNone)
        return std::nullopt;
    const std::size_t line = FindKey(start, key);
    if (line == kNone)
        return std::nullopt;
    // A key line without an equals sign gives nothing here, just like a missing key.
    return parsedLines[line].value;
}

// Picks the break that suits the text around position. Behind the last line feed, a carriage
// return already standing before position decides; otherwise the file's first line feed does, and
// text without line feeds gets CR LF.
std::string IniFile::LineBreakAt(std::size_t position) const
{
    // Past the last line feed, lines end at carriage returns: a line feed put
    // there would join the lines before it into one.
    const std::size_t lastLineFeed = fileText.rfind('\n');
    const std::size_t tailStart = lastLineFeed == kNone ? bodyStart : lastLineFeed + 1;
    if (position >= tailStart) {
        const std::size_t carriageReturn = fileText.find('\r', tailStart);
        if (carriageReturn != kNone && carriageReturn < position)
            return "\r";
    }
    const std::size_t lineFeed = fileText.find('\n');
    if (lineFeed != kNone)
        return lineFeed > 0 && fileText[lineFeed - 1] == '\r' ? "\r\n" : "\n";
    return "\r\n";
}

// Ends each line with the chosen break and, with breakFirst, first closes an unfinished line
// before it. The parsing at the end replaces the line list, so indexes and references taken
// earlier no longer hold.
void IniFile::InsertLines(std::size_t position, bool breakFirst,
                          const std::vector<std::string>& lines)
{
    const std::string lineBreak = LineBreakAt(position);
    std::string inserted = breakFirst ? lineBreak : std::string();
    for (const std::string& line : lines)
        inserted.append(line).append(lineBreak);
    fileText.insert(position, inserted);
    Parse();
}

// Returns true when the text was edited and false when the key already holds this value. A missing
// section is added at the end of the file together with its entry.
bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    value = TrimLeft(value);
    // Cutting at the first break keeps the entry on one line: "1\r\n[x]" is stored as "1" and
    // cannot start a section.
    value = value.substr(0, value.find_first_of(kLineBreaks));
    const std::string_view sectionName = Trim(section);
    const std::string_view keyName = Trim(key);
    const std::string entry = std::string(keyName).append("=").append(value);

    const std::size_t start = FindSection(sectionName);
    if (start == kNone) {
        const bool unfinished =
            !fileText.empty() && kLineBreaks.find(fileText.back()) == std::string_view::npos;
        const std::string header = std::string("[").append(sectionName).append("]");
        InsertLines(fileText.size(), unfinished, {header, entry});
        return true;
    }

    const std::size_t found = FindKey(start, keyName);
    if (found != kNone) {
        const Line& line = parsedLines[found];
        if (line.value && *line.value == value)
            return false;
        // Writes the name as the file spells it but drops the spacing: "  Key = 1" set to 2
        // becomes "Key=2". The new text is built before the replacement, and line is not used
        // after Parse.
        fileText.replace(line.begin, line.end - line.begin, line.name + "=" + std::string(value));
        Parse();
        return true;
    }

    // After the section's last line that is not blank, or right after its header.
    std::size_t after = kNone;
    const std::size_t end = SectionEnd(start);
    // In "[A]\nx=1\n\n[B]" a new key of A goes right below x=1, so the blank line still separates
    // the sections.
    for (std::size_t i = start; i < end; ++i) {
        if (parsedLines[i].kind != LineKind::Blank)
            after = i;
    }
    // The header is the line before start; a start of 0 means the keys before the first section,
    // which have none.
    if (after == kNone && start > 0)
        after = start - 1;
    if (after == kNone) {
        // Nothing but blank lines comes before the first section, so the entry becomes the first
        // line, behind any byte order mark.
        InsertLines(bodyStart, false, {entry});
    } else {
        const bool unfinished = parsedLines[after].next
                                == parsedLines[after].end;  // the file's last line, without a break
        InsertLines(parsedLines[after].next, unfinished, {entry});
    }
    return true;
}

}  // namespace nox::settings

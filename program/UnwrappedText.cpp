/*
 * Joins wrapped lines back into paragraphs in one pass, comparing each line's indentation with the
 * text column of the line that began the paragraph.
 */
#include "program/UnwrappedText.h"

#include <cstddef>
#include <vector>

namespace nox::program {
namespace {

std::size_t Indentation(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    // A blank line's indentation is its whole length, which is how the caller recognises it.
    return first == std::string_view::npos ? line.size() : first;
}

std::size_t TextColumn(std::string_view line)
{
    const std::size_t indentation = Indentation(line);
    const std::size_t gap = line.find("  ", indentation);
    if (gap == std::string_view::npos)
        return indentation;
    const std::size_t text = line.find_first_not_of(' ', gap);
    // A gap that runs to the line's end has no text after it.
    return text == std::string_view::npos ? indentation : text;
}

}  // namespace

std::string UnwrappedText(std::string_view text)
{
    std::string unwrapped;
    std::size_t column = 0;
    bool first = true;
    bool lineBefore = false;  // a line with text just before this one
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const bool blank = Indentation(line) == line.size();
        // After "FILE     a size sheet" column is 9, and it stays 9 while lines are joined, so a
        // third line at 9 joins too.
        if (lineBefore && !blank && Indentation(line) == column) {
            unwrapped += ' ';
            unwrapped += line.substr(column);
        } else {
            if (!first)
                unwrapped += '\n';
            unwrapped += line;
            column = TextColumn(line);
        }
        lineBefore = !blank;
        first = false;
    }
    // Line ends are written before lines, so the last is added here; empty input gives "\n".
    return unwrapped + '\n';
}

}  // namespace nox::program

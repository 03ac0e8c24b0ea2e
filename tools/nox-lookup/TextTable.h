// Rows of text cells laid out in columns, aligned by display width.
#pragma once

#include <string>
#include <vector>

namespace nox::lookup {

enum class Align { Left, Right };

class TextTable {
public:
    explicit TextTable(std::vector<Align> columns);

    // A row with at most as many cells as the table has columns.
    void AddRow(std::vector<std::u16string> cells);

    // One line per row, cells padded to their column's width and two spaces
    // apart, with no blanks at the end of a line.
    std::u16string Render() const;

private:
    std::vector<Align> aligns;
    std::vector<std::vector<std::u16string>> rows;
};

}  // namespace nox::lookup

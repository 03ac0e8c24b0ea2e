/*
 * Lays out text rows as aligned columns in two passes: Render first finds the widest cell of each
 * column over the stored rows, then pads and joins the cells line by line.
 */
#include "tools/nox-lookup/TextTable.h"

#include <algorithm>
#include <utility>

#include "tools/nox-lookup/DisplayWidth.h"

namespace nox::lookup {
namespace {

constexpr std::size_t kColumnGapColumns = 2;

}  // namespace

TextTable::TextTable(std::vector<Align> columns) : aligns(std::move(columns)) {}

void TextTable::AddRow(std::vector<std::u16string> cells)
{
    // A short row gains empty cells and a longer one loses its extra cells, so Render can use one
    // index for cells, widths and aligns.
    cells.resize(aligns.size());
    rows.push_back(std::move(cells));
}

std::u16string TextTable::Render() const
{
    std::vector<std::size_t> widths(aligns.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
        }
    }

    std::u16string out;
    for (const auto& row : rows) {
        std::u16string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line.append(kColumnGapColumns, u' ');
            const std::u16string padding(widths[c] - DisplayWidth(row[c]), u' ');
            if (aligns[c] == Align::Right)
                line += padding;
            line += row[c];
            if (aligns[c] == Align::Left)
                line += padding;
        }
        // On a line of blanks alone the search gives npos, which wraps to 0 when 1 is added, so
        // the whole line is erased.
        line.erase(line.find_last_not_of(u' ') + 1);
        out += line;
        out += u'\n';
    }
    return out;
}

}  // namespace nox::lookup

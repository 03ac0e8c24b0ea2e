/*
 * Builds the whole CSV text of a sheet in memory. SheetCsv takes the checked rows from SheetRows,
 * turns each cell into UTF-8 and escapes it by its column, and AppendLine joins the finished
 * fields.
 */
#include "window/SheetCsv.h"

#include <vector>

#include "text/Utf8.h"
#include "window/SheetRows.h"

namespace nox::window {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The characters that make a spreadsheet read a cell as a formula when it
// begins with one of them.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

constexpr std::size_t kLabelColumn = 0;  // the one column of the user's own text
// If the columns are reordered, this stops the build before the label loses its guard against
// formulas and another column gets it.
static_assert(kSheetColumns[kLabelColumn] == "label");

// The text 12" becomes "12""" here. Going byte by byte is enough, since no byte of a longer UTF-8
// character equals a quote.
std::string Quoted(std::string_view utf8)
{
    std::string quoted = "\"";
    for (const char c : utf8) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// The fields must be escaped already: they are joined as they are.
void AppendLine(std::string& csv, const std::vector<std::string>& fields)
{
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) {
            csv += ',';
        }
        csv += field;
        first = false;
    }
    csv += kLineEnd;
}

}  // namespace

std::string CsvField(std::string_view utf8)
{
    if (utf8.find_first_of(",;\t\"\r\n") == std::string_view::npos) {
        return std::string(utf8);
    }
    return Quoted(utf8);
}

std::string CsvTextField(std::string_view utf8)
{
    // The label =A1 is written as "'=A1", quotes included. The test for empty text has to come
    // first, as front() needs a character.
    if (!utf8.empty() && kFormulaStarts.find(utf8.front()) != std::string_view::npos) {
        std::string text = "'";
        text += utf8;
        return Quoted(text);
    }
    return CsvField(utf8);
}

std::string SheetCsv(const Sheet& sheet)
{
    std::string csv(kByteOrderMark);
    std::vector<std::string> header;
    for (const std::string_view name : kSheetColumns) {
        header.push_back(CsvField(name));
    }
    AppendLine(csv, header);
    for (const SheetRow& row : SheetRows(sheet, ruler::kUnicode)) {
        std::vector<std::string> fields;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string utf8 = text::Utf8FromUtf16(row[column]);
            // A negative number also begins with "-", so the other columns must not go through
            // CsvTextField: the apostrophe would turn it into text.
            fields.push_back(column == kLabelColumn ? CsvTextField(utf8) : CsvField(utf8));
        }
        AppendLine(csv, fields);
    }
    return csv;
}

}  // namespace nox::window

/*
 * Turns the sheet's rows into CSV text: each field is converted to UTF-8, quoted if needed and
 * joined into lines behind a header.
 */
#include "window/SheetCsv.h"

#include <vector>

#include "text/Utf8.h"
#include "window/SheetRows.h"

namespace nox::window {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

template <typename Fields> void AppendLine(std::string& csv, const Fields& fields)
{
    bool first = true;
    for (const auto& field : fields) {
        // The comma goes before every field but the first, so an empty field keeps its column: a,
        // nothing, b gives a,,b.
        if (!first) {
            csv += ',';
        }
        csv += CsvField(text::Utf8FromUtf16(field));
        first = false;
    }
    csv += kLineEnd;
}

}  // namespace

std::string CsvField(std::string_view utf8)
{
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(utf8);
    }
    std::string quoted = "\"";
    for (const char c : utf8) {
        quoted += c;
        // A quote inside is written twice: 5" wide becomes "5"" wide".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string SheetCsv(const Sheet& sheet)
{
    std::string csv(kByteOrderMark);
    std::vector<std::u16string> header;
    for (const std::string_view name : kSheetColumns) {
        // Widens char by char, which holds only for ASCII column names.
        header.emplace_back(name.begin(), name.end());
    }
    AppendLine(csv, header);
    for (const SheetRow& row : SheetRows(sheet, ruler::kUnicode)) {
        AppendLine(csv, row);
    }
    return csv;
}

}  // namespace nox::window

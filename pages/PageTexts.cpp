/*
 * Builds the Vietnamese texts of the printed pages and their dialogs by passing Unicode literals
 * through ruler::InScript. Each public function first checks the script index and returns empty
 * text for one out of range, before any conversion is tried. Numbers, units and the marks between
 * them are joined on outside the conversion. The functions share no state and may be called in any
 * order.
 */
#include "pages/PageTexts.h"

#include <string>
#include <string_view>

#include "ruler/ScriptCodec.h"
#include "sheet/SheetTexts.h"

namespace nox::pages {
namespace {

bool IsScript(ruler::ScriptIndex script) { return script >= 0 && script < ruler::kScriptCount; }

// std::to_string gives only ASCII characters, so widening them one by one is exact: 1500 becomes
// u"1500".
std::u16string Whole(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

PageTexts PageTextsIn(ruler::ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    const auto in = [script](std::u16string_view unicode) {
        return ruler::InScript(unicode, script);
    };
    return {
        .print = in(u"In..."),
        .exportPdf = in(u"Xuất PDF..."),
        .pdfFiles = in(u"Tài liệu PDF (*.pdf)"),
        .cannotWrite = in(u"Không ghi được tệp PDF."),
        .cannotPrint = in(u"Không in được."),
        .making = in(u"Đang tạo các trang"),
        .date = in(u"Ngày:"),
        .tableMenu = in(u"Bảng cỡ &tốt"),
        .tableTitle = in(u"Bảng cỡ tốt"),
        .ruler = in(u"Thước:"),
        .from = in(u"Từ (mm):"),
        .to = in(u"Đến (mm):"),
        .allRulers = in(u"Cả ba thước"),
        .close = in(u"Đóng"),
        .runFrom = in(u"Từ (mm)"),
        .runTo = in(u"Đến (mm)"),
        .palaces = in(u"Cung"),
        .none = in(u"không có"),
        .nearestOutside = in(u"gần nhất ngoài khoảng này:"),
    };
}

std::u16string PageProgressText(int pages, int count, ruler::ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    if (count == 0)
        return ruler::InScript(u"Đang chuẩn bị các trang...", script);
    // pages counts from 0, so 2 with a count of 40 reads "Trang 3 / 40". It must stay below count:
    // 40 of 40 would read "Trang 41 / 40".
    return ruler::InScript(u"Trang ", script) + Whole(pages + 1) + u" / " + Whole(count);
}

std::u16string TableHeading(const GoodTableRequest& request, ruler::ScriptIndex script,
                            char16_t decimalMark)
{
    if (!IsScript(script))
        return {};
    const auto in = [script](std::u16string_view unicode) {
        return ruler::InScript(unicode, script);
    };
    // RulerLengthOf is asked only for a single ruler; kAll takes the other branch and names no
    // length.
    const std::u16string where =
        request.ruler == TableRuler::kAll
            ? in(u"Cỡ tốt trên cả ba thước")
            : in(u"Cỡ tốt trên thước ")
                  + sheet::RulerText(RulerLengthOf(request.ruler), decimalMark) + u" cm";
    return where + u", " + in(u"từ ") + Whole(request.fromMm) + in(u" đến ") + Whole(request.toMm)
           + u" mm";
}

std::u16string ProblemText(const GoodTableReading& reading, ruler::ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    const auto in = [script](std::u16string_view unicode) {
        return ruler::InScript(unicode, script);
    };
    // A number refused for its marks says why; any other says it is none.
    const std::u16string why = sheet::NumberProblemText(reading.number, script);
    // Consulted only for the two "not a number" problems below. There, why is already in the
    // script, so it is joined outside in() and not converted a second time.
    const bool refusedMarks = reading.number == text::NumberProblem::kGroupSeparators
                              || reading.number == text::NumberProblem::kTwoMarks;
    switch (reading.problem) {
    case GoodTableProblem::kNone:
        break;
    case GoodTableProblem::kFromNotANumber:
        return refusedMarks ? in(u"Ô \"Từ\": ") + why : in(u"Ô \"Từ\" không phải là một số.");
    case GoodTableProblem::kToNotANumber:
        return refusedMarks ? in(u"Ô \"Đến\": ") + why : in(u"Ô \"Đến\" không phải là một số.");
    case GoodTableProblem::kOutOfRange:
        // The upper limit is taken from kLongestTableMm, so the message follows that constant; the
        // lower limit is a literal 0 that has to be changed by hand.
        return in(u"Kích thước phải từ ") + u"0" + in(u" đến ") + Whole(kLongestTableMm) + u" mm.";
    case GoodTableProblem::kFromAfterTo:
        return in(u"\"Từ\" lớn hơn \"Đến\".");
    }
    return {};
}

}  // namespace nox::pages

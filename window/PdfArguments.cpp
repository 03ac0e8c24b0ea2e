#include "window/PdfArguments.h"

#include <string_view>

#include "ruler/ScriptName.h"
#include "text/EscapedText.h"
#include "text/PathText.h"

namespace nox::window {
namespace {

constexpr std::string_view kUsage =
    "usage: nox --pdf OUT.pdf SHEET.json | nox --pdf OUT.pdf --good RULER FROM TO "
    "[--script no-accents|unicode|tcvn3]";

std::u16string Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

std::string TableProblem(GoodTableProblem problem)
{
    switch (problem) {
    case GoodTableProblem::kNone:
        break;
    case GoodTableProblem::kFromNotANumber:
        return "--good: FROM is not a number of millimetres";
    case GoodTableProblem::kToNotANumber:
        return "--good: TO is not a number of millimetres";
    case GoodTableProblem::kOutOfRange:
        return "--good: FROM and TO must lie from 0 to " + std::to_string(kLongestTableMm) + " mm";
    case GoodTableProblem::kFromAfterTo:
        return "--good: FROM is past TO";
    }
    return {};
}

PdfArguments Problem(std::string text)
{
    PdfArguments result;
    result.asked = true;
    result.problem = text + " (" + std::string(kUsage) + ")";
    return result;
}

}  // namespace

PdfArguments ReadPdfArguments(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments[0] != "--pdf")
        return {};
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    PdfJob job;
    if (rest.size() >= 2 && rest[rest.size() - 2] == "--script") {
        job.script = ruler::ScriptNamed(rest.back(), "no-accents");
        if (!job.script)
            return Problem("--script: no script named " + text::QuotedArgument(rest.back()));
        rest.resize(rest.size() - 2);
    }
    if (rest.empty() || rest[0].empty() || rest[0].starts_with("--"))
        return Problem("--pdf needs the file to write");
    job.output = text::PathOf(rest[0]);
    if (rest.size() == 2 && !rest[1].starts_with("--")) {
        job.sheetFile = text::PathOf(rest[1]);
    } else if (rest.size() == 5 && rest[1] == "--good") {
        const std::optional<TableRuler> ruler = TableRulerNamed(rest[2]);
        if (!ruler)
            return Problem("--good: RULER must be 522, 429, 388 or all, not "
                           + text::QuotedArgument(rest[2]));
        const GoodTableReading reading =
            ReadGoodTableForm(*ruler, Wide(rest[3]), Wide(rest[4]), u'.');
        if (reading.problem != GoodTableProblem::kNone)
            return Problem(TableProblem(reading.problem));
        job.table = reading.request;
    } else {
        return Problem("--pdf needs a sheet file or --good RULER FROM TO");
    }
    return {true, {}, job};
}

}  // namespace nox::window

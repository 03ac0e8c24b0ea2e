/*
 * Turns the argument list into either a PDF job or a one-line problem. ReadPdfArguments strips
 * from both ends, first the leading --pdf and then a trailing --script pair, so that what remains
 * is two words for a sheet or five for a table. Problem and Usage build the failing results; Usage
 * adds the syntax line and serves where the shape is wrong rather than a value. The first problem
 * met ends the reading, and the job filled so far is dropped.
 */
#include "app/PdfArguments.h"

#include <string_view>

#include "tools/nox-lookup/LengthText.h"
#include "tools/nox-lookup/LookupOptions.h"

namespace nox::app {
namespace {

using window::GoodTableProblem;
using window::TableRuler;

constexpr std::string_view kUsage =
    "nox --pdf OUT.pdf SHEET.json, or nox --pdf OUT.pdf --good RULER FROM TO; "
    "then --script plain|unicode|tcvn3 if wished";

PdfArguments Problem(const std::string& text)
{
    PdfArguments result;
    // Stays true on failure, so a caller can tell a bad --pdf line from one without --pdf, which
    // leaves asked false and problem empty.
    result.asked = true;
    result.problem = "nox: " + text;
    return result;
}

PdfArguments Usage(const std::string& text)
{
    return Problem(text + " (usage: " + std::string(kUsage) + ")");
}

std::string TableProblem(GoodTableProblem problem)
{
    switch (problem) {
    case GoodTableProblem::kNone:
    case GoodTableProblem::kFromNotANumber:
    case GoodTableProblem::kToNotANumber:
        break;  // the lengths were read already
    case GoodTableProblem::kOutOfRange:
        return "--good: FROM and TO must lie from 0 to " + std::to_string(window::kLongestTableMm)
               + " mm";
    case GoodTableProblem::kFromAfterTo:
        return "--good: FROM is past TO";
    }
    return {};
}

// The table's ruler, or the problem with it in error.
std::optional<TableRuler> ReadTableRuler(const std::string& text, std::string& error)
{
    if (text == "all")
        return TableRuler::kAll;
    const lookup::RulerChoice choice = lookup::ReadRuler(text);
    if (!choice.rulerLength) {
        error = "--good: no ruler '" + text + "' (use 522, 429, 388, their lengths in cm, or all)";
        return std::nullopt;
    }
    return window::TableRulerOf(*choice.rulerLength);
}

}  // namespace

PdfArguments ReadPdfArguments(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments[0] != "--pdf")
        return {};
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    window::PdfJob job;
    // The pair counts only as the last two words. The size test comes first because size() is
    // unsigned and size() - 2 would wrap round on a shorter list.
    if (rest.size() >= 2 && rest[rest.size() - 2] == "--script") {
        job.script = lookup::ScriptNamed(rest.back());
        if (!job.script)
            return Problem("--script: no script named '" + rest.back() + "'");
        rest.resize(rest.size() - 2);
    }
    if (rest.empty() || rest[0].empty() || rest[0].starts_with("--"))
        return Usage("--pdf needs the file to write");
    job.output = rest[0];
    // "out.pdf --good" is also two words, but its second starts with -- and so falls through to
    // the usage problem.
    if (rest.size() == 2 && !rest[1].starts_with("--")) {
        job.sheetFile = rest[1];
        return {true, {}, job};
    }
    if (rest.size() != 5 || rest[1] != "--good")
        return Usage("--pdf needs a sheet file or --good RULER FROM TO");
    std::string error;
    const std::optional<TableRuler> ruler = ReadTableRuler(rest[2], error);
    if (!ruler)
        return Problem(error);
    const lookup::LengthReading from = lookup::ReadLength(rest[3]);
    if (!from.millimetres)
        return Problem(from.error);
    const lookup::LengthReading to = lookup::ReadLength(rest[4]);
    if (!to.millimetres)
        return Problem(to.error);
    // Both lengths are known to be numbers here; their range and order are judged together by this
    // call.
    const window::GoodTableReading reading =
        window::RequestFor(*ruler, *from.millimetres, *to.millimetres);
    if (reading.problem != GoodTableProblem::kNone)
        return Problem(TableProblem(reading.problem));
    job.table = reading.request;
    return {true, {}, job};
}

}  // namespace nox::app

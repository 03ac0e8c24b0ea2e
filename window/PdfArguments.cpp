/*
 * Turns the arguments of a PDF job into a PdfJob or one line of complaint. ReadPdfArguments first
 * asks AsksForPdf and leaves other command lines alone. PdfReader then goes through the arguments
 * once, with next as a cursor that the option readers move past their values. The first problem
 * found ends the loop, and CheckTogether looks at the combination only when no argument has raised
 * one.
 */
#include "window/PdfArguments.h"

#include <cstddef>
#include <string_view>

#include "ruler/ScriptName.h"
#include "text/EscapedText.h"
#include "text/LengthText.h"
#include "text/PathText.h"

namespace nox::window {
namespace {

constexpr std::string_view kUsage =
    "usage: nox --pdf OUT.pdf SHEET.noxsheet | nox --pdf OUT.pdf --good RULER FROM TO "
    "[--script plain|unicode|tcvn3]";

constexpr std::string_view kScriptWithValue = "--script=";
constexpr std::size_t kGoodArgumentCount = 3;

// Empty means nothing to report. The two not-a-number cases give no text here, because ReadGood
// has already reported lengths that ReadLength could not read.
std::string TableProblem(GoodTableProblem problem)
{
    switch (problem) {
    case GoodTableProblem::kNone:
    case GoodTableProblem::kFromNotANumber:
    case GoodTableProblem::kToNotANumber:
        break;
    case GoodTableProblem::kOutOfRange:
        return "--good: FROM and TO must lie from 0 to " + std::to_string(kLongestTableMm) + " mm";
    case GoodTableProblem::kFromAfterTo:
        return "--good: FROM is past TO";
    }
    return {};
}

// Keeps a reference to the arguments, which must outlive it, and is meant for one Read.
class PdfReader {
public:
    explicit PdfReader(const std::vector<std::string>& args) : arguments(args) {}

    PdfArguments Read()
    {
        bool optionsEnded = false;
        while (problem.empty() && next < arguments.size()) {
            const std::string& arg = arguments[next++];
            // After "--" an argument such as "--a" is a sheet name too. An empty argument goes to
            // ReadSheet, which reports it, and "-a" with one dash counts as a name.
            if (optionsEnded || arg.empty() || !arg.starts_with("--")) {
                ReadSheet(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else {
                ReadOption(arg);
            }
        }
        if (problem.empty())
            CheckTogether();
        // The job may be half filled by now, so an empty one goes back with the problem.
        if (!problem.empty())
            return {true, problem + " (" + std::string(kUsage) + ")", {}};
        return {true, {}, job};
    }

private:
    void ReadOption(std::string_view arg)
    {
        if (arg == "--pdf") {
            const std::string* out = Value("--pdf needs the file to write");
            if (out != nullptr && outputGiven)
                problem = "give --pdf once";
            if (out != nullptr && !outputGiven) {
                job.output = text::PathOf(*out);
                outputGiven = true;
            }
        } else if (arg == "--script") {
            if (const std::string* name = Value("--script needs a script"))
                ReadScript(*name);
        } else if (arg.starts_with(kScriptWithValue)) {
            ReadScript(arg.substr(kScriptWithValue.size()));
        } else if (arg == "--good") {
            ReadGood();
        } else {
            problem = "unknown option " + text::QuotedArgument(arg);
        }
    }

    // The argument after an option; none (and the problem said) at the end or
    // where the next is an option itself.
    const std::string* Value(std::string_view missing)
    {
        // In "--pdf --good all 0 70" the next option is not swallowed as the file name, and next
        // stays on it.
        if (next == arguments.size() || arguments[next].empty()
            || arguments[next].starts_with("--")) {
            problem = missing;
            return nullptr;
        }
        return &arguments[next++];
    }

    // A later --script replaces an earlier one, unlike --pdf and --good, which may come once.
    void ReadScript(std::string_view name)
    {
        job.script = ruler::ScriptNamed(name);
        if (!job.script) {
            problem = "--script: no script named " + text::QuotedArgument(name) + " (use "
                      + std::string(ruler::kScriptNames) + ")";
        }
    }

    void ReadSheet(const std::string& arg)
    {
        if (arg.empty()) {
            problem = "an empty file name";
        } else if (job.sheetFile) {
            problem = "give one sheet file at most";
        } else {
            job.sheetFile = text::PathOf(arg);
        }
    }

    void ReadGood()
    {
        if (goodGiven) {
            problem = "give --good once";
            return;
        }
        goodGiven = true;
        // next never passes the size, so the unsigned difference does not wrap.
        if (arguments.size() - next < kGoodArgumentCount) {
            problem = "--good needs RULER FROM TO";
            return;
        }
        // All three are taken by position before any is judged; the ruler's problem is told first,
        // then that of FROM, then that of TO.
        const std::string& rulerName = arguments[next++];
        const text::LengthReading from = text::ReadLength(arguments[next++]);
        const text::LengthReading to = text::ReadLength(arguments[next++]);
        const std::optional<TableRuler> ruler = TableRulerNamed(rulerName);
        if (!ruler) {
            problem = "--good: RULER must be 522, 429, 388 or all, not "
                      + text::QuotedArgument(rulerName);
        } else if (!from.millimetres) {
            problem = "--good: FROM " + from.error;
        } else if (!to.millimetres) {
            problem = "--good: TO " + to.error;
        } else {
            const GoodTableReading reading = RequestFor(*ruler, *from.millimetres, *to.millimetres);
            problem = TableProblem(reading.problem);
            // Stored even when the reading had a problem; Read then leaves the job out.
            job.table = reading.request;
        }
    }

    void CheckTogether()
    {
        if (!outputGiven) {
            problem = "--pdf needs the file to write";
        } else if (goodGiven == job.sheetFile.has_value()) {
            // Equal means both or neither: a table together with a sheet file is refused, as is
            // having none of the two.
            problem = "--pdf needs a sheet file or --good RULER FROM TO";
        }
    }

    const std::vector<std::string>& arguments;
    std::size_t next = 0;
    PdfJob job;
    std::string problem;
    bool outputGiven = false;
    bool goodGiven = false;
};

}  // namespace

bool AsksForPdf(const std::vector<std::string>& arguments)
{
    for (const std::string& arg : arguments) {
        // A "--pdf" behind it is a file name, not an option.
        if (arg == "--")
            return false;
        if (arg == "--pdf")
            return true;
    }
    return false;
}

PdfArguments ReadPdfArguments(const std::vector<std::string>& arguments)
{
    if (!AsksForPdf(arguments))
        return {};
    return PdfReader(arguments).Read();
}

}  // namespace nox::window

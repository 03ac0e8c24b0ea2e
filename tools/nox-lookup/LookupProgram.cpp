/*
 * Runs one lookup from arguments to exit status. The parsed options select a single branch, whose
 * text goes to out, while errors go to err as one line after the program name. An object request
 * is turned into a sheet with one item, so it shares its report with the sheets read from files.
 * Lengths and good ranges are joined into one report before it is converted to output bytes.
 * Whether the output could be written is tested once, at the end.
 */
#include "tools/nox-lookup/LookupProgram.h"

#include <filesystem>
#include <optional>

#include "text/EscapedText.h"
#include "text/PathText.h"
#include "tools/nox-lookup/CatalogueReport.h"
#include "tools/nox-lookup/GoodReport.h"
#include "tools/nox-lookup/HelpText.h"
#include "tools/nox-lookup/LengthReport.h"
#include "tools/nox-lookup/LookupOptions.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "tools/nox-lookup/SheetReport.h"
#include "window/ProgramArguments.h"
#include "window/SheetFile.h"

namespace nox::lookup {
namespace {

constexpr std::string_view kProgramName = "nox-lookup";

using nox::window::SheetFileProblem;

// The words that follow the quoted path in the error line, as in: --sheet "a.json" is read-only.
// Each must therefore read on from a file name. The switch has no default label, so that compilers
// which warn about unhandled enumerators can point out a new one.
std::string_view ProblemText(SheetFileProblem problem)
{
    switch (problem) {
    case SheetFileProblem::kNone:
        break;
    case SheetFileProblem::kCannotRead:
        return "cannot be read";
    case SheetFileProblem::kTooLarge:
        return "is larger than 4 MiB, too large for a size sheet";
    case SheetFileProblem::kInvalidUtf8:
        return "is not UTF-8 text";
    case SheetFileProblem::kDamaged:
        return "is damaged or cut short (not JSON)";
    case SheetFileProblem::kNotASheet:
        return "is not a Nox size sheet";
    case SheetFileProblem::kNewerVersion:
        return "was written by a newer version of Nox";
    case SheetFileProblem::kInvalidContent:
        return "holds a value that is missing or of the wrong type";
    case SheetFileProblem::kUnknownObject:
        return "names an object that is not in the catalogue (see --objects)";
    // Faults of a well-formed sheet, each with its own line.
    case SheetFileProblem::kValueOutOfRange:
        return "holds a value out of range";
    case SheetFileProblem::kInvalidVersion:
        return "has no valid version (a whole number from 1 up)";
    case SheetFileProblem::kCannotWrite:
        return "cannot be written";
    case SheetFileProblem::kReadOnly:
        return "is read-only";
    case SheetFileProblem::kNotAFile:
        return "is a folder or a special file, not a file";
    case SheetFileProblem::kLinkSplit:
        return "was written, but its other hard links keep the old content";
    case SheetFileProblem::kSameAsInput:
        return "is the file it would be made from";
    }
    return "";
}

// " in item 3", where the value out of range is.
std::string InItem(const nox::window::SheetReading& reading)
{
    // Item 0 stands for no particular item and adds nothing. For other problems the number is left
    // out even if it is set.
    if (reading.problem != SheetFileProblem::kValueOutOfRange || reading.item == 0)
        return "";
    return " in item " + std::to_string(reading.item);
}

// Leaves the lengths in the stored order that the parser gave them. The slack falls back to the
// same default with which the parser checked the sizes.
nox::window::Sheet ObjectSheet(const ObjectRequest& object, double marginMm)
{
    nox::window::SheetItem item;
    item.objectKey = object.key;
    item.lengthsMm = object.lengthsMm;
    item.rough = object.rough;
    item.frame = {object.frameMm, object.slackMm.value_or(nox::window::kDefaultSlackMm)};
    item.chosenRuler = object.chosenRuler;
    return {u"", marginMm, {item}};
}

// The sheet that --object or --sheet asks for; the error line when its file
// cannot be read.
std::optional<nox::window::Sheet> RequestedSheet(const LookupOptions& options, std::string& error)
{
    if (options.object) {
        return ObjectSheet(*options.object, options.marginMm.value_or(ruler::kDefaultMarginMm));
    }
    nox::window::SheetReading reading =
        nox::window::OpenSheetFile(text::PathOf(*options.sheetPath));
    if (reading.problem != SheetFileProblem::kNone) {
        error = "--sheet " + text::QuotedArgument(*options.sheetPath, text::kQuotedPathCharacters)
                + " " + std::string(ProblemText(reading.problem)) + InItem(reading);
        return std::nullopt;
    }
    // A margin from the command line replaces the sheet's own, and without one the value read from
    // the file stays.
    if (options.marginMm)
        reading.sheet.marginMm = *options.marginMm;
    return reading.sheet;
}

}  // namespace

int RunLookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArguments parsed = ParseArguments(args);
    // Tested before anything else, because after an error the options may be only partly filled.
    // Nothing has been written to out at this point.
    if (!parsed.error.empty()) {
        err << kProgramName << ": " << text::EscapedText(parsed.error) << '\n';
        return kExitUsage;
    }
    const LookupOptions& options = parsed.options;
    // Help and version come before the modes: in "--sheet FILE --help" the path is already set,
    // but the reading stopped before the checks and the file must not be opened.
    if (options.help) {
        out << HelpText();
    } else if (options.version) {
        out << nox::window::VersionLine(kProgramName) << '\n';
    } else if (options.listObjects) {
        out << OutputBytes(CatalogueReport(options.script, options.form), options.script);
    } else if (options.object || options.sheetPath) {
        std::string error;
        const std::optional<nox::window::Sheet> sheet = RequestedSheet(options, error);
        if (!sheet) {
            err << kProgramName << ": " << text::EscapedText(error) << '\n';
            // A sheet that cannot be read ends with the usage status, 2; status 1 is kept for
            // output that fails.
            return kExitUsage;
        }
        out << OutputBytes(SheetReport(*sheet, options.script, options.form), options.script);
    } else {
        std::u16string report;
        if (!options.lengths.empty())
            report = LengthReport(options);
        for (const GoodRange& range : options.goodRanges) {
            // The newline goes only between parts, so a report of --good ranges alone doesn't
            // start with an empty line.
            if (!report.empty())
                report += u'\n';
            report += GoodReport(range, options.script, options.form);
        }
        out << OutputBytes(report, options.script);
    }
    // Buffered text may fail only when it is really written, for instance on a full disk. Without
    // the flush the test below could pass and the program would report success for lost output.
    out.flush();
    if (!out) {
        err << kProgramName << ": cannot write the output\n";
        return kExitOutputFailed;
    }
    return kExitSuccess;
}

}  // namespace nox::lookup

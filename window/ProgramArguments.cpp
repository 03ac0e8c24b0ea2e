/*
 * Decides from the command line whether the program shows its window, writes a PDF or only prints
 * a reply, and builds that reply. ReadProgramArguments turns the arguments into a ProgramRequest
 * and prints nothing itself; ReplyTo then makes the help, the version or an error line of it, with
 * the exit status to end on. Both need the same PdfCommand, since it decides whether --pdf is
 * accepted as well as whether the help mentions it.
 */
#include "window/ProgramArguments.h"

#include <utility>

#include "config/NoxConfig.h"
#include "text/EscapedText.h"
#include "text/PathText.h"

namespace nox::window {

// Without a PDF job the arguments are read from left to right and the first one that decides ends
// the reading: "a.noxsheet --help" gives the help, "a.noxsheet b.noxsheet" a usage error. Where
// PDFs are not taken, --pdf ends up among the unknown options.
ProgramRequest ReadProgramArguments(const std::vector<std::string>& args, PdfCommand pdf)
{
    ProgramRequest request;
    if (pdf == PdfCommand::kTaken && AsksForPdf(args)) {
        // As without --pdf, the help or the version is shown whatever else is asked.
        for (const std::string& arg : args) {
            // What follows "--" is a name, so a file called --help does not bring up the help.
            if (arg == "--")
                break;
            if (arg == "--help" || arg == "-h")
                return {ProgramAction::kHelp, {}, {}};
            if (arg == "--version")
                return {ProgramAction::kVersion, {}, {}};
        }
        PdfArguments job = ReadPdfArguments(args);
        // Of a refused command line only the problem goes on; the partly read job is dropped.
        if (!job.problem.empty())
            return {ProgramAction::kUsageError, {}, job.problem};
        request.action = ProgramAction::kPdf;
        request.pdf = std::move(job.job);
        return request;
    }
    // Only the first "--" sets this and is swallowed; a second one is taken as a file name.
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "--help" || arg == "-h"))
            return {ProgramAction::kHelp, {}, {}};
        if (!optionsEnded && arg == "--version")
            return {ProgramAction::kVersion, {}, {}};
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is too short to count as an option here and is taken as a file name.
            return {ProgramAction::kUsageError,
                    {},
                    "unknown option " + text::QuotedArgument(arg) + " (see --help)"};
        } else if (!request.sheetFile.empty() || arg.empty()) {
            // An empty argument is refused even after "--": an empty sheetFile means that no file
            // was given.
            return {ProgramAction::kUsageError,
                    {},
                    arg.empty() ? "an empty file name" : "give one sheet file at most"};
        } else {
            request.sheetFile = text::PathOf(arg);
        }
    }
    return request;
}

std::string ProgramHelpText(PdfCommand pdf)
{
    const bool taken = pdf == PdfCommand::kTaken;
    std::string text = "Usage: nox [FILE]\n";
    if (taken)
        text += R"(       nox --pdf OUT.pdf SHEET [--script SCRIPT]
       nox --pdf OUT.pdf --good RULER FROM TO [--script SCRIPT]
)";
    text += R"(       nox --help | --version

Shows the three Lo Ban rulers (52.2 cm for clear openings such as doors and
windows, 42.9 cm for built masses such as kitchens, platforms and steps,
38.8 cm for furniture and altars) over one millimetre axis, with the palace
and the sub-division under the marker.

FILE     a size sheet saved by Nox (.noxsheet, or a .json file of an earlier
         version): the size sheet window opens with it. A file that cannot
         be read or is no size sheet is told about in a message box.

Options:
)";
    if (taken)
        text += R"(  --pdf OUT.pdf SHEET
           writes the size sheet in the file SHEET as pages to OUT.pdf,
           without showing a window. The options of --pdf come in any order.
  --pdf OUT.pdf --good RULER FROM TO
           writes the table of good sizes from FROM to TO on the ruler RULER
           (522, 429 or 388, or 52.2, 42.9 or 38.8; all for the three) to
           OUT.pdf. FROM and TO are lengths with an optional unit: 700mm,
           70cm, 70 or 0.7m (centimetres when no unit is given, as nox-lookup
           reads them); a decimal comma is read as a point.
  --script SCRIPT
           with --pdf: the pages' script, plain (or no-accents), unicode or
           tcvn3; by default the script Nox was last used in, Unicode when
           it has not been used yet.
)";
    // This piece stops in mid-sentence with no line break, so that the words about --pdf and the
    // closing ones can follow on.
    text += R"(  -h, --help
           shows this text.
  --version
           shows the program's version.
  --       ends the options: the next argument is the FILE even when it
           starts with '-'.

Exit status: 0 when the window was closed (or the text shown), 2 for an
unknown option or more than one file)";
    text += taken ? ", or a --pdf that cannot be written" : "";
    text += " (with one line on\nstandard error).\n";
    return text;
}

std::string VersionLine(std::string_view program)
{
    return std::string(program) + " " + config::Version;
}

ProgramReply ReplyTo(const ProgramRequest& request, std::string_view program, PdfCommand pdf)
{
    // No default label, so that a compiler which warns of unhandled enumerators points here when
    // an action is added.
    switch (request.action) {
    case ProgramAction::kHelp:
        return {ProgramHelpText(pdf), false, 0};
    case ProgramAction::kVersion:
        return {VersionLine(program) + "\n", false, 0};
    case ProgramAction::kUsageError:
        // The error may quote what the user typed, so it goes through EscapedText; the line break
        // is added after that, or it would be escaped with the rest.
        return {std::string(program) + ": " + text::EscapedText(request.error) + "\n", true,
                kProgramUsageStatus};
    case ProgramAction::kRun:
    case ProgramAction::kPdf:
        // These two have nothing to print: the reply stays empty, with status 0.
        break;
    }
    return {};
}

}  // namespace nox::window

#include "tools/nox-lookup/LookupProgram.h"

#include "tools/nox-lookup/GoodReport.h"
#include "tools/nox-lookup/HelpText.h"
#include "tools/nox-lookup/LengthReport.h"
#include "tools/nox-lookup/LookupOptions.h"
#include "tools/nox-lookup/ScriptOutput.h"

namespace lookup {
namespace {

constexpr std::string_view kProgramName = "nox-lookup";

}  // namespace

int RunLookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseArguments(args);
    if (!parsed.error.empty()) {
        err << kProgramName << ": " << parsed.error << '\n';
        return kExitUsage;
    }
    const LookupOptions& options = parsed.options;
    if (options.help) {
        out << HelpText();
    } else {
        std::u16string report;
        if (!options.lengths.empty()) report = LengthReport(options);
        for (const GoodRange& range : options.goodRanges) {
            if (!report.empty()) report += u'\n';
            report += GoodReport(range, options.script, options.form);
        }
        out << OutputBytes(report, options.script);
    }
    out.flush();
    if (!out) {
        err << kProgramName << ": cannot write the output\n";
        return kExitOutputFailed;
    }
    return kExitSuccess;
}

}  // namespace lookup

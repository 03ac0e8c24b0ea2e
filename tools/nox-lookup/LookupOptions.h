// The command line of nox-lookup, read into what it asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ruler/GoodRun.h"

#include "ruler/Script.h"

namespace nox::lookup {

struct LengthArgument {
    std::string text;    // as given
    double millimetres;  // read exactly from the decimal text
};

// --good RULER FROM TO: the good whole millimetres m with from <= m <= to.
struct GoodRange {
    double rulerLength;
    double fromMm;
    double toMm;
};

enum class OutputForm { Table, Tsv };

// --object KEY [--ruler R] [--rough --frame MM [--slack MM]] SIZES, in the
// order --objects lists them
struct ObjectRequest {
    std::string key;
    std::string sizesText;  // as given
    std::vector<double> lengthsMm;
    bool rough = false;
    double frameMm = 0;
    std::optional<double> slackMm;  // the default slack when not given
    double chosenRuler = 0;         // for the object "other"; 0 when not given
};

struct LookupOptions {
    ruler::ScriptIndex script = ruler::kUnicode;
    OutputForm form = OutputForm::Table;
    bool near = false;
    bool help = false;
    bool version = false;
    std::vector<LengthArgument> lengths;
    std::vector<GoodRange> goodRanges;
    bool listObjects = false;              // --objects
    std::optional<ObjectRequest> object;   // --object
    std::optional<std::string> sheetPath;  // --sheet
    std::optional<double> marginMm;        // --margin; the sheet's own or the default otherwise
};

// --good ranges are scanned one millimetre at a time and must stay where whole
// millimetres are exact doubles.
inline constexpr double kLongestGoodRangeMm = 10'000'000.0;  // 10 km
inline constexpr double kFarthestGoodEndMm = 1e15;

struct ParsedArguments {
    LookupOptions options;
    std::string error;  // one line; empty when the arguments are sound
};

// The arguments after the program name. --help and --version end the
// reading: the help or the version is shown whatever follows.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

}  // namespace nox::lookup

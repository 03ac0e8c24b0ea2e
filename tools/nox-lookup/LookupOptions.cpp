#include "tools/nox-lookup/LookupOptions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "tools/nox-lookup/LengthText.h"
#include "tools/nox-lookup/QuotedArgument.h"

namespace lookup {
namespace {

struct ScriptName {
    std::string_view name;
    ruler::ScriptIndex script;
};

constexpr std::array<ScriptName, 3> kScriptNames{{
    {"plain", ruler::kNoAccents},
    {"unicode", ruler::kUnicode},
    {"tcvn3", ruler::kTcvn3},
}};

constexpr std::string_view kScriptOption = "--script";
constexpr std::string_view kScriptOptionWithValue = "--script=";
constexpr std::size_t kGoodArgumentCount = 3;

// A leading '-' followed by a digit or a separator is a negative length, not an option.
bool IsOption(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    const char next = arg[1];
    return !((next >= '0' && next <= '9') || next == '.' || next == ',');
}

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMillimetresPerKilometre = 1'000'000.0;

std::string MetresText(double mm) { return std::to_string(std::llround(mm / kMillimetresPerMetre)); }
std::string KilometresText(double mm) {
    return std::to_string(std::llround(mm / kMillimetresPerKilometre));
}

std::optional<ruler::ScriptIndex> ScriptNamed(std::string_view name) {
    for (const ScriptName& entry : kScriptNames) {
        if (entry.name == name) return entry.script;
    }
    return std::nullopt;
}

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    ParsedArguments Read() {
        bool optionsEnded = false;
        while (error_.empty() && !options_.help && next_ < args_.size()) {
            const std::string& arg = args_[next_++];
            if (optionsEnded || !IsOption(arg)) {
                ReadLengthArgument(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else {
                ReadOption(arg);
            }
        }
        if (error_.empty() && !options_.help && options_.lengths.empty() &&
            options_.goodRanges.empty()) {
            error_ = "nothing to look up: give a length or --good RULER FROM TO (see --help)";
        }
        return {options_, error_};
    }

private:
    void ReadOption(std::string_view arg) {
        if (arg == "--help" || arg == "-h") {
            options_.help = true;
        } else if (arg == "--tsv") {
            options_.form = OutputForm::Tsv;
        } else if (arg == "--near") {
            options_.near = true;
        } else if (arg == kScriptOption) {
            if (next_ == args_.size()) {
                error_ = "--script needs plain, unicode or tcvn3";
            } else {
                ReadScript(args_[next_++]);
            }
        } else if (arg.starts_with(kScriptOptionWithValue)) {
            ReadScript(arg.substr(kScriptOptionWithValue.size()));
        } else if (arg == "--good") {
            ReadGoodRange();
        } else {
            error_ = "unknown option " + QuotedArgument(arg) + " (see --help)";
        }
    }

    void ReadScript(std::string_view name) {
        const auto script = ScriptNamed(name);
        if (script) {
            options_.script = *script;
        } else {
            error_ = "unknown script " + QuotedArgument(name) + " (use plain, unicode or tcvn3)";
        }
    }

    void ReadLengthArgument(const std::string& arg) {
        const LengthReading reading = ReadLength(arg);
        if (reading.millimetres) {
            options_.lengths.push_back({arg, *reading.millimetres});
        } else {
            error_ = reading.error;
        }
    }

    void ReadGoodRange() {
        if (args_.size() - next_ < kGoodArgumentCount) {
            error_ = "--good needs RULER FROM TO, e.g. --good 522 0 15m";
            return;
        }
        const RulerChoice rulerChoice = ReadRuler(args_[next_++]);
        const std::string& fromText = args_[next_++];
        const std::string& toText = args_[next_++];
        const LengthReading from = ReadLength(fromText);
        const LengthReading to = ReadLength(toText);
        const std::string range =
            "--good: the range " + QuotedArgument(fromText) + " to " + QuotedArgument(toText);
        if (!rulerChoice.rulerLength) {
            error_ = rulerChoice.error;
        } else if (!from.millimetres) {
            error_ = from.error;
        } else if (!to.millimetres) {
            error_ = to.error;
        } else if (*from.millimetres > *to.millimetres) {
            error_ = range + " runs the wrong way round";
        } else if (std::fabs(*from.millimetres) > kFarthestGoodEndMm ||
                   std::fabs(*to.millimetres) > kFarthestGoodEndMm) {
            error_ = range + " lies too far out (at most " + KilometresText(kFarthestGoodEndMm) +
                     " km either way)";
        } else if (*to.millimetres - *from.millimetres > kLongestGoodRangeMm) {
            error_ = range + " is longer than " + MetresText(kLongestGoodRangeMm) + " m";
        } else {
            options_.goodRanges.push_back(
                {*rulerChoice.rulerLength, *from.millimetres, *to.millimetres});
        }
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    LookupOptions options_;
    std::string error_;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    return ArgumentReader(args).Read();
}

}  // namespace lookup

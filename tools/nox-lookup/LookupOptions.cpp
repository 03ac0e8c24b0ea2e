#include "tools/nox-lookup/LookupOptions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ruler/RulerKinds.h"
#include "tools/nox-lookup/LengthText.h"
#include "tools/nox-lookup/QuotedArgument.h"
#include "window/ObjectCatalogue.h"
#include "window/ObjectCheck.h"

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
                ReadPositional(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else {
                ReadOption(arg);
            }
        }
        if (error_.empty() && !options_.help) CheckTogether();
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
        } else if (arg == "--objects") {
            options_.listObjects = true;
        } else if (arg == "--object") {
            if (const auto key = Value(arg, "KEY (see --objects)")) {
                object_.key = *key;
                objectGiven_ = true;
            }
        } else if (arg == "--sheet") {
            if (const auto path = Value(arg, "FILE")) options_.sheetPath = *path;
        } else if (arg == "--margin") {
            options_.marginMm = MillimetresValue(arg);
        } else if (arg == "--frame") {
            if (const auto frame = MillimetresValue(arg)) object_.frameMm = *frame;
            frameGiven_ = true;
        } else if (arg == "--slack") {
            object_.slackMm = MillimetresValue(arg);
        } else if (arg == "--rough") {
            object_.rough = true;
        } else if (arg == "--ruler") {
            ReadChosenRuler(arg);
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

    // A length; with --object, the sizes. "81x212" is no length but may be
    // the sizes of an --object that comes later: it is judged at the end, as
    // sizes or as a length.
    void ReadPositional(const std::string& arg) {
        positionals_.push_back(arg);
        const LengthReading reading = ReadLength(arg);
        if (reading.millimetres) {
            options_.lengths.push_back({arg, *reading.millimetres});
        } else if (HoldsSizeSeparator(arg)) {
            if (sizesError_.empty()) sizesError_ = reading.error;
        } else {
            error_ = reading.error;
        }
    }

    // The argument after an option that takes one.
    std::optional<std::string> Value(std::string_view option, std::string_view what) {
        if (next_ == args_.size()) {
            error_ = std::string(option) + " needs " + std::string(what);
            return std::nullopt;
        }
        return args_[next_++];
    }

    // A length of 0 mm or more, in mm when no unit is given.
    std::optional<double> MillimetresValue(std::string_view option) {
        const auto text = Value(option, "a length in mm");
        if (!text) return std::nullopt;
        const LengthReading reading = ReadMillimetres(*text);
        if (!reading.millimetres) {
            error_ = std::string(option) + ": " + reading.error;
        } else if (*reading.millimetres < 0) {
            error_ = std::string(option) + ": " + QuotedArgument(*text) + " is below zero";
        } else {
            return reading.millimetres;
        }
        return std::nullopt;
    }

    void ReadChosenRuler(std::string_view option) {
        const auto text = Value(option, "522, 429 or 388");
        if (!text) return;
        const RulerChoice choice = ReadRuler(*text);
        if (choice.rulerLength) {
            object_.chosenRuler = *choice.rulerLength;
        } else {
            error_ = choice.error;
        }
    }

    // What each mode allows beside it, once every argument is read.
    void CheckTogether() {
        const bool lookups = !options_.lengths.empty() || !options_.goodRanges.empty() ||
                             !positionals_.empty();
        const int modes = int{options_.listObjects} + int{objectGiven_} +
                          int{options_.sheetPath.has_value()} + int{lookups && !objectGiven_};
        if (modes == 0) {
            error_ = "nothing to look up: give a length, --good RULER FROM TO, --objects, "
                     "--object KEY SIZES or --sheet FILE (see --help)";
        } else if (modes > 1) {
            error_ = "give only one of lengths (with --good), --objects, --object and --sheet";
        } else if (options_.marginMm && !objectGiven_ && !options_.sheetPath) {
            error_ = "--margin is for --object and --sheet";
        } else if (options_.marginMm && *options_.marginMm > ruler::kMaxMarginMm) {
            error_ = "--margin: at most 50 mm";
        } else if (!objectGiven_ && (object_.rough || frameGiven_ || object_.slackMm ||
                                     object_.chosenRuler != 0)) {
            error_ = "--rough, --frame, --slack and --ruler are for --object";
        } else if (objectGiven_) {
            CheckObjectRequest();
        } else if (!sizesError_.empty()) {
            error_ = sizesError_;
        }
    }

    void CheckObjectRequest() {
        const nox::window::CatalogueObject* object = nox::window::FindObject(object_.key);
        if (object == nullptr) {
            error_ = "unknown object " + QuotedArgument(object_.key) + " (see --objects)";
            return;
        }
        if (!options_.goodRanges.empty() || positionals_.size() != 1) {
            error_ = "--object " + object_.key + " needs one size W[xH[xD]], e.g. 81x212";
            return;
        }
        object_.sizesText = positionals_.front();
        options_.lengths.clear();
        const SizesReading sizes = ReadSizes(object_.sizesText);
        if (!sizes.error.empty()) {
            error_ = sizes.error;
        } else if (sizes.millimetres.size() > object->dimensions.size()) {
            error_ = "--object " + object_.key + " has " +
                     std::to_string(object->dimensions.size()) + " dimensions, not " +
                     std::to_string(sizes.millimetres.size());
        } else if (object_.rough && !frameGiven_) {
            error_ = "--rough needs --frame MM, the frame's width";
        } else if ((frameGiven_ || object_.slackMm) && !object_.rough) {
            error_ = "--frame and --slack are for a rough opening: add --rough";
        } else if (object_.rough && object->measured != nox::window::Measured::kClear) {
            error_ = "--rough: " + object_.key + " is measured outside and has no rough opening";
        } else if (object_.chosenRuler != 0 && !object->rulerChosenByUser) {
            error_ = "--ruler: " + object_.key + " is checked on its own ruler; --ruler is for other";
        } else {
            object_.lengthsMm = sizes.millimetres;
            CheckSizes(*object);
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

    void CheckSizes(const nox::window::CatalogueObject& object) {
        nox::window::ObjectEntry entry{&object, object_.lengthsMm, object_.rough,
                                       {object_.frameMm, object_.slackMm.value_or(
                                                             nox::window::kDefaultSlackMm)},
                                       object_.chosenRuler};
        if (nox::window::CheckObject(entry, options_.marginMm.value_or(ruler::kDefaultMarginMm))) {
            options_.object = object_;
        } else {
            error_ = QuotedArgument(object_.sizesText) + " cannot be checked as " + object_.key +
                     ": each size must be above 0 and at most 1000 km, a rough one larger than "
                     "its frames and slack";
        }
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    LookupOptions options_;
    std::string error_;
    std::vector<std::string> positionals_;
    std::string sizesError_;  // the first size that is no length
    ObjectRequest object_;
    bool objectGiven_ = false;
    bool frameGiven_ = false;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    return ArgumentReader(args).Read();
}

}  // namespace lookup

/*
 * Turns the argument list into LookupOptions, or into one error line. ParseArguments runs an
 * ArgumentReader, which walks the arguments once from left to right and stops at the first error
 * or at a request for help or the version. Rules about which arguments go together wait until the
 * walk is over, so options and sizes may come in any order. An object request is collected beside
 * the options and copied into them only after its key, its sizes and its margin have passed every
 * check.
 */
#include "tools/nox-lookup/LookupOptions.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ruler/RulerKinds.h"
#include "ruler/ScriptName.h"
#include "text/EscapedText.h"
#include "text/LengthText.h"
#include "tools/nox-lookup/RulerText.h"
#include "window/ObjectCatalogue.h"
#include "window/ObjectCheck.h"

namespace nox::lookup {
namespace {

constexpr std::string_view kScriptOption = "--script";
constexpr std::string_view kScriptOptionWithValue = "--script=";
// RULER, FROM and TO, the three arguments that ReadGoodRange takes after --good.
constexpr std::size_t kGoodArgumentCount = 3;

// A leading '-' followed by a digit or a separator is a negative length, not an option.
bool IsOption(std::string_view arg)
{
    // A lone "-" is too short to be an option, so it goes on to be read as a length and is
    // reported there.
    if (arg.size() < 2 || arg[0] != '-')
        return false;
    const char next = arg[1];
    // "-6.5" and "-,5" are lengths, while "-h" and "--tsv" are options. "--" counts as an option
    // here too, and Read picks it out before ReadOption sees it.
    return !((next >= '0' && next <= '9') || next == '.' || next == ',');
}

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMillimetresPerKilometre = 1'000'000.0;

std::string MetresText(double mm)
{
    // Rounded to a whole number first, because std::to_string on a double would add six decimals.
    // 10'000'000 mm gives "10000".
    return std::to_string(std::llround(mm / kMillimetresPerMetre));
}
std::string KilometresText(double mm)
{
    // 1e15 mm gives "1000000000".
    return std::to_string(std::llround(mm / kMillimetresPerKilometre));
}

// How many sizes an object may be given: "1 or 3" for one whose second
// quoted size is stored after its third.
std::string SizeCounts(const nox::window::CatalogueObject& object)
{
    std::string counts;
    for (std::size_t count = 1; count <= object.dimensions.size(); ++count) {
        // The sizes of 1.0 are placeholders: the question put to StoredOrder is only whether it
        // accepts that many.
        if (!nox::window::StoredOrder(object, std::vector<double>(count, 1.0)))
            continue;
        // " or " goes before the full number of dimensions and a comma before a smaller count.
        // With three dimensions, accepting each count gives "1, 2 or 3".
        if (!counts.empty())
            counts += count == object.dimensions.size() ? " or " : ", ";
        counts += std::to_string(count);
    }
    return counts;
}

// Reads one command line and is used once: Read moves the position and fills the members without
// ever resetting them. The helpers report failure by setting error, which ends the loop in Read,
// so the message shown is about the first fault met.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : arguments(args) {}

    ParsedArguments Read()
    {
        bool optionsEnded = false;
        // An earlier mistake wins over a later --help, while "--help --bogus" still shows the help
        // because nothing after --help is read.
        while (error.empty() && !Ended() && next < arguments.size()) {
            const std::string& arg = arguments[next++];
            // After "--" even "-h" is taken as a length or size.
            if (optionsEnded || !IsOption(arg)) {
                ReadPositional(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else {
                ReadOption(arg);
            }
        }
        // Skipped for --help and --version, which would otherwise fail with "nothing to look up".
        if (error.empty() && !Ended())
            CheckTogether();
        return {options, error};
    }

private:
    bool Ended() const { return options.help || options.version; }

    void ReadOption(std::string_view arg)
    {
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--tsv") {
            options.form = OutputForm::Tsv;
        } else if (arg == "--near") {
            options.near = true;
        } else if (arg == kScriptOption) {
            // next already points past the option itself, so equality with the size means that
            // nothing follows it.
            if (next == arguments.size()) {
                error = "--script needs " + std::string(ruler::kScriptNames);
            } else {
                ReadScript(arguments[next++]);
            }
        } else if (arg.starts_with(kScriptOptionWithValue)) {
            ReadScript(arg.substr(kScriptOptionWithValue.size()));
        } else if (arg == "--good") {
            ReadGoodRange();
        } else if (arg == "--objects") {
            options.listObjects = true;
        } else if (arg == "--object") {
            // The next argument is taken as the value whatever it looks like: "--object --tsv"
            // asks for an object named "--tsv".
            if (const auto key = Value(arg, "KEY (see --objects)")) {
                objectRequest.key = *key;
                objectGiven = true;
            }
        } else if (arg == "--sheet") {
            if (const auto path = Value(arg, "FILE"))
                options.sheetPath = *path;
        } else if (arg == "--margin") {
            options.marginMm = MillimetresValue(arg);
        } else if (arg == "--frame") {
            if (const auto frame = MillimetresValue(arg))
                objectRequest.frameMm = *frame;
            // Kept apart from the width because 0 is a valid width: "--frame 0" must differ from
            // no --frame at all.
            frameGiven = true;
        } else if (arg == "--slack") {
            objectRequest.slackMm = MillimetresValue(arg);
        } else if (arg == "--rough") {
            objectRequest.rough = true;
        } else if (arg == "--ruler") {
            ReadChosenRuler(arg);
        } else {
            error = "unknown option " + text::QuotedArgument(arg) + " (see --help)";
        }
    }

    void ReadScript(std::string_view name)
    {
        const auto script = ruler::ScriptNamed(name);
        if (script) {
            options.script = *script;
        } else {
            error = "unknown script " + text::QuotedArgument(name) + " (use "
                    + std::string(ruler::kScriptNames) + ")";
        }
    }

    // A length; with --object, the sizes. "81x212" is no length but may be
    // the sizes of an --object that comes later: it is judged at the end, as
    // sizes or as a length.
    void ReadPositional(const std::string& arg)
    {
        // Kept as typed, even when it also reads as a length, because only CheckTogether knows
        // whether --object was given.
        positionals.push_back(arg);
        const text::LengthReading reading = text::ReadLength(arg);
        if (reading.millimetres) {
            options.lengths.push_back({arg, *reading.millimetres});
        } else if (text::HoldsSizeSeparator(arg)) {
            // Only the first such message is kept. It is shown at the end if the lookup turns out
            // to be one of lengths, and dropped if --object claims the text as its sizes.
            if (sizesError.empty())
                sizesError = reading.error;
        } else {
            error = reading.error;
        }
    }

    // The argument after an option that takes one.
    std::optional<std::string> Value(std::string_view option, std::string_view what)
    {
        if (next == arguments.size()) {
            error = std::string(option) + " needs " + std::string(what);
            return std::nullopt;
        }
        return arguments[next++];
    }

    // A length of 0 mm or more, in mm when no unit is given.
    std::optional<double> MillimetresValue(std::string_view option)
    {
        const auto text = Value(option, "a length in mm");
        if (!text)
            return std::nullopt;
        const text::LengthReading reading = text::ReadMillimetres(*text);
        if (!reading.millimetres) {
            error = std::string(option) + ": " + reading.error;
        } else if (*reading.millimetres < 0) {
            error = std::string(option) + ": " + text::QuotedArgument(*text) + " is below zero";
        } else {
            return reading.millimetres;
        }
        // Reached only with error set, so an empty result always comes with a message.
        return std::nullopt;
    }

    void ReadChosenRuler(std::string_view option)
    {
        const auto text = Value(option, "522, 429 or 388");
        if (!text)
            return;
        const RulerChoice choice = ReadRuler(*text);
        if (choice.rulerLength) {
            objectRequest.chosenRuler = *choice.rulerLength;
        } else {
            error = choice.error;
        }
    }

    // What each mode allows beside it, once every argument is read.
    void CheckTogether()
    {
        // positionals is tested as well as lengths because "81x212" alone adds no length. It still
        // counts as a lookup and so gets its own error instead of "nothing to look up".
        const bool lookups =
            !options.lengths.empty() || !options.goodRanges.empty() || !positionals.empty();
        // With --object the positional arguments are its sizes, so they don't count as a second
        // mode. "81x212 --object KEY" gives 1, and "81 --sheet FILE" gives 2.
        const int modes = int{options.listObjects} + int{objectGiven}
                          + int{options.sheetPath.has_value()} + int{lookups && !objectGiven};
        if (modes == 0) {
            error = "nothing to look up: give a length, --good RULER FROM TO, --objects, "
                    "--object KEY SIZES or --sheet FILE (see --help)";
        } else if (modes > 1) {
            error = "give only one of lengths (with --good), --objects, --object and --sheet";
        } else if (options.marginMm && !objectGiven && !options.sheetPath) {
            error = "--margin is for --object and --sheet";
        } else if (options.marginMm && *options.marginMm > ruler::kMaxMarginMm) {
            // This limit covers --object and --sheet alike. The number in the text is written out,
            // so it has to change together with kMaxMarginMm.
            error = "--margin: at most 50 mm";
        } else if (!objectGiven
                   && (objectRequest.rough || frameGiven || objectRequest.slackMm
                       || objectRequest.chosenRuler != 0)) {
            error = "--rough, --frame, --slack and --ruler are for --object";
        } else if (objectGiven) {
            CheckObjectRequest();
        } else if (!sizesError.empty()) {
            error = sizesError;
        }
    }

    // The order of the checks matters: the key must be known before the sizes can be counted
    // against its dimensions, and the count must be right before StoredOrder's result is used.
    void CheckObjectRequest()
    {
        const nox::window::CatalogueObject* object = nox::window::FindObject(objectRequest.key);
        if (object == nullptr) {
            error =
                "unknown object " + text::QuotedArgument(objectRequest.key) + " (see --objects)";
            return;
        }
        // All sizes come in one argument, so "81 212" is refused as two. --good ranges are refused
        // here because CheckTogether doesn't count them as a mode of their own beside --object.
        if (!options.goodRanges.empty() || positionals.size() != 1) {
            error = "--object " + objectRequest.key + " needs one size, such as 81x212";
            return;
        }
        objectRequest.sizesText = positionals.front();
        // A single size such as "81" was also stored as a length by ReadPositional, and must not
        // stay behind as a lookup.
        options.lengths.clear();
        const text::SizesReading sizes = text::ReadSizes(objectRequest.sizesText);
        if (!sizes.error.empty()) {
            error = sizes.error;
        } else if (sizes.millimetres.size() > object->dimensions.size()) {
            error = "--object " + objectRequest.key + " has "
                    + std::to_string(object->dimensions.size()) + " dimensions, not "
                    + std::to_string(sizes.millimetres.size());
        } else if (!nox::window::StoredOrder(*object, sizes.millimetres)) {
            // The count is within the number of dimensions but not one the object accepts, such as
            // 2 where only 1 or 3 will do.
            error = "--object " + objectRequest.key + " takes " + SizeCounts(*object)
                    + " sizes in the order of --objects, not "
                    + std::to_string(sizes.millimetres.size());
        } else if (objectRequest.rough && !frameGiven) {
            error = "--rough needs --frame MM, the frame's width";
        } else if ((frameGiven || objectRequest.slackMm) && !objectRequest.rough) {
            error = "--frame and --slack are for a rough opening: add --rough";
        } else if (objectRequest.rough && object->measured != nox::window::Measured::kClear) {
            error =
                "--rough: " + objectRequest.key + " is measured outside and has no rough opening";
        } else if (objectRequest.chosenRuler != 0 && !object->rulerChosenByUser) {
            error = "--ruler: " + objectRequest.key
                    + " is checked on its own ruler; --ruler is for other";
        } else {
            // The result can be dereferenced because a branch above has refused the sizes for
            // which StoredOrder gives nothing. From here on the lengths are in stored order, not
            // in the order typed.
            objectRequest.lengthsMm = *nox::window::StoredOrder(*object, sizes.millimetres);
            CheckSizes(*object);
        }
    }

    void ReadGoodRange()
    {
        // next never exceeds the size, so the unsigned subtraction cannot wrap. Taking all three
        // at once also lets FROM be negative without passing through IsOption.
        if (arguments.size() - next < kGoodArgumentCount) {
            error = "--good needs RULER FROM TO, e.g. --good 522 0 15m";
            return;
        }
        const RulerChoice rulerChoice = ReadRuler(arguments[next++]);
        const std::string& fromText = arguments[next++];
        const std::string& toText = arguments[next++];
        const text::LengthReading from = text::ReadLength(fromText);
        const text::LengthReading to = text::ReadLength(toText);
        const std::string range = "--good: the range " + text::QuotedArgument(fromText) + " to "
                                  + text::QuotedArgument(toText);
        if (!rulerChoice.rulerLength) {
            error = rulerChoice.error;
        } else if (!from.millimetres) {
            error = from.error;
        } else if (!to.millimetres) {
            error = to.error;
        } else if (*from.millimetres > *to.millimetres) {
            // Checked before the length of the range, so the difference tested further down is
            // never negative. Equal ends pass and make a range of one point.
            error = range + " runs the wrong way round";
        } else if (std::fabs(*from.millimetres) > kFarthestGoodEndMm
                   || std::fabs(*to.millimetres) > kFarthestGoodEndMm) {
            error = range + " lies too far out (at most " + KilometresText(kFarthestGoodEndMm)
                    + " km either way)";
        } else if (*to.millimetres - *from.millimetres > kLongestGoodRangeMm) {
            error = range + " is longer than " + MetresText(kLongestGoodRangeMm) + " m";
        } else {
            options.goodRanges.push_back(
                {*rulerChoice.rulerLength, *from.millimetres, *to.millimetres});
        }
    }

    // Needs objectRequest.lengthsMm to be filled already. The default slack and margin used here
    // are the ones ObjectSheet and its caller apply later, so what is checked is what gets
    // reported.
    void CheckSizes(const nox::window::CatalogueObject& object)
    {
        nox::window::ObjectEntry entry{
            &object,
            objectRequest.lengthsMm,
            objectRequest.rough,
            {objectRequest.frameMm, objectRequest.slackMm.value_or(nox::window::kDefaultSlackMm)},
            objectRequest.chosenRuler};
        if (nox::window::CheckObject(entry, options.marginMm.value_or(ruler::kDefaultMarginMm))) {
            // The only place where options.object is set, so a caller that finds it set has a
            // request that passed every check.
            options.object = objectRequest;
        } else {
            error = text::QuotedArgument(objectRequest.sizesText) + " cannot be checked as "
                    + objectRequest.key
                    + ": each size must be above 0 and at most 1000 km, a rough one larger than "
                      "its frames and slack";
        }
    }

    // A reference, not a copy: the caller's vector must outlive the reader.
    const std::vector<std::string>& arguments;
    // Index of the first argument not yet read; it is at most arguments.size().
    std::size_t next = 0;
    LookupOptions options;
    std::string error;
    std::vector<std::string> positionals;
    std::string sizesError;  // the first size that is no length
    // Filled by the options as they come, with or without --object, so that CheckTogether can
    // refuse --rough and the like when no object was named.
    ObjectRequest objectRequest;
    bool objectGiven = false;
    bool frameGiven = false;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args)
{
    return ArgumentReader(args).Read();
}

}  // namespace nox::lookup

/*
 * Writes a sheet as indented JSON and reads it back with every member it uses checked. Reading
 * works from the outside inwards: size, UTF-8, JSON syntax, format name, version, the sheet's own
 * members, then item by item. The first failure ends it, and its code is returned with an empty
 * sheet. Members are looked up and their types tested before they are converted, so bad content
 * ends in a problem code and not in a JSON exception.
 */
#include "window/SheetJson.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "ruler/RulerKinds.h"
#include "text/Utf8.h"

namespace nox::window {
namespace {

// Members in the order they are written, so that a file reads top down.
using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;

// Member names, as docs/sheet-format.md lists them.
constexpr const char* kFormat = "format";
constexpr const char* kVersion = "version";
constexpr const char* kTitle = "title";
constexpr const char* kMargin = "margin_mm";
constexpr const char* kItems = "items";
constexpr const char* kLabel = "label";
constexpr const char* kObject = "object";
constexpr const char* kLengths = "lengths_mm";
constexpr const char* kRough = "rough";
constexpr const char* kFrame = "frame_mm";
constexpr const char* kSlack = "slack_mm";
constexpr const char* kRuler = "ruler";

Json ItemJson(const SheetItem& item)
{
    Json json = {
        {kLabel, text::Utf8FromUtf16(item.label)},
        {kObject, item.objectKey},
        {kLengths, item.lengthsMm},
        {kRough, item.rough},
        {kFrame, item.frame.frameMm},
        {kSlack, item.frame.slackMm},
    };
    // Zero stands for no chosen ruler and is left out, since ReadItem accepts the member only when
    // FindRulerKind knows its length. The cast makes the file say 388 and not 388.0.
    if (item.chosenRuler != 0) {
        json[kRuler] = static_cast<int>(item.chosenRuler);
    }
    return json;
}

// The member of an object, or nullptr when it is missing.
const Json* Member(const Json& object, const char* name)
{
    // The pointer refers into the object itself, so it holds only while that object lives
    // unchanged.
    const auto found = object.find(name);
    return found != object.end() ? &*found : nullptr;
}

std::optional<std::u16string> TextMember(const Json& object, const char* name)
{
    const Json* member = Member(object, name);
    if (member == nullptr || !member->is_string()) {
        return std::nullopt;
    }
    return text::Utf16FromUtf8(member->get_ref<const std::string&>());
}

// A finite number; deflt when the member is missing and deflt is given.
std::optional<double> NumberMember(const Json& object, const char* name,
                                   std::optional<double> deflt = std::nullopt)
{
    const Json* member = Member(object, name);
    if (member == nullptr) {
        return deflt;
    }
    // A member that is present but wrong gives nullopt even when there is a default: a "frame_mm"
    // of "40" in quotes is refused, not read as 0.
    if (!member->is_number() || !std::isfinite(member->get<double>())) {
        return std::nullopt;
    }
    return member->get<double>();
}

// False for nullopt too, which is how ReadItem notices a frame or slack of the wrong type.
bool IsNonNegative(std::optional<double> mm) { return mm && *mm >= 0; }

// The item, or the problem that keeps it from being read.
SheetFileProblem ReadItem(const Json& json, double marginMm, SheetItem& item)
{
    if (!json.is_object()) {
        return SheetFileProblem::kInvalidContent;
    }
    const std::optional<std::u16string> label = TextMember(json, kLabel);
    const Json* object = Member(json, kObject);
    const Json* lengths = Member(json, kLengths);
    if (!label || object == nullptr || !object->is_string() || lengths == nullptr
        || !lengths->is_array()) {
        return SheetFileProblem::kInvalidContent;
    }
    item.label = *label;
    item.objectKey = object->get<std::string>();
    // Tested before the sizes are read, so an item with an unknown key is reported as that even if
    // its lengths are also wrong.
    if (FindObject(item.objectKey) == nullptr) {
        return SheetFileProblem::kUnknownObject;
    }
    // The lengths are appended, so the item must arrive with none; SheetFromJson passes a new one
    // each time. Only the type is tested here, as CheckObject judges the values at the end.
    for (const Json& length : *lengths) {
        if (!length.is_number()) {
            return SheetFileProblem::kInvalidContent;
        }
        item.lengthsMm.push_back(length.get<double>());
    }
    const Json* rough = Member(json, kRough);
    if (rough != nullptr && !rough->is_boolean()) {
        return SheetFileProblem::kInvalidContent;
    }
    item.rough = rough != nullptr && rough->get<bool>();
    const std::optional<double> frame = NumberMember(json, kFrame, 0.0);
    const std::optional<double> slack = NumberMember(json, kSlack, kDefaultSlackMm);
    if (!IsNonNegative(frame) || !IsNonNegative(slack)) {
        return SheetFileProblem::kInvalidContent;
    }
    item.frame = {*frame, *slack};
    // NumberMember returns nullopt both for a missing member and for one of the wrong type. This
    // outer test tells them apart: missing is allowed, wrong is not.
    if (Member(json, kRuler) != nullptr) {
        const std::optional<double> chosen = NumberMember(json, kRuler);
        if (!chosen || ruler::FindRulerKind(*chosen) == nullptr) {
            return SheetFileProblem::kInvalidContent;
        }
        item.chosenRuler = *chosen;
    }
    // Sizes that are not positive, too many of them, no clear opening left.
    return CheckObject(EntryOf(item), marginMm) ? SheetFileProblem::kNone
                                                : SheetFileProblem::kInvalidContent;
}

// kNone for version 1; a newer version is told apart from a broken one.
SheetFileProblem VersionProblem(const Json* version)
{
    // The parser marks a number as unsigned only when it is written whole and without a minus
    // sign, so even 1.0 is refused.
    if (version == nullptr || !version->is_number_unsigned()) {
        return SheetFileProblem::kInvalidContent;  // missing, negative, fractional or no number
    }
    // Compared in 64 bits so that a huge version cannot wrap round to a valid one: 4294967297 cut
    // to 32 bits would be 1. With the format at version 1, a 2 is newer and a 0 is invalid.
    const auto number = version->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kSheetFormatVersion)) {
        return SheetFileProblem::kNewerVersion;
    }
    return number == kSheetFormatVersion ? SheetFileProblem::kNone
                                         : SheetFileProblem::kInvalidContent;
}

SheetReading Problem(SheetFileProblem problem) { return {problem, {}}; }

}  // namespace

std::string SheetJson(const Sheet& sheet)
{
    // Starts as an explicit array so that a sheet without items writes [] and not null, which
    // SheetFromJson would refuse.
    Json items = Json::array();
    for (const SheetItem& item : sheet.items) {
        items.push_back(ItemJson(item));
    }
    const Json json = {
        {kFormat, std::string(kSheetFormatName)},
        {kVersion, kSheetFormatVersion},
        {kTitle, text::Utf8FromUtf16(sheet.title)},
        {kMargin, sheet.marginMm},
        {kItems, std::move(items)},
    };
    return json.dump(kIndent) + '\n';
}

SheetReading SheetFromJson(std::string_view bytes)
{
    // OpenSheetFile has already applied this limit while reading; here it also holds for bytes
    // that come from another caller. Exactly 4 MiB still passes.
    if (bytes.size() > kLargestSheetFileBytes) {
        return Problem(SheetFileProblem::kTooLarge);
    }
    // Comes before parsing, because the parser rejects bad UTF-8 as well and the file would then
    // be reported as damaged.
    if (!text::IsValidUtf8(bytes)) {
        return Problem(SheetFileProblem::kInvalidUtf8);
    }
    const Json json = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        return Problem(SheetFileProblem::kDamaged);
    }
    // Valid JSON whose top level is an array or a plain value has no members to look up, so it
    // counts as not a sheet.
    const Json* format = json.is_object() ? Member(json, kFormat) : nullptr;
    if (format == nullptr || !format->is_string()
        || format->get_ref<const std::string&>() != kSheetFormatName) {
        return Problem(SheetFileProblem::kNotASheet);
    }
    // The version is judged before the remaining members, so that a newer file with a different
    // layout is reported as newer and not as invalid.
    if (const SheetFileProblem problem = VersionProblem(Member(json, kVersion));
        problem != SheetFileProblem::kNone) {
        return Problem(problem);
    }
    const std::optional<std::u16string> title = TextMember(json, kTitle);
    const std::optional<double> margin = NumberMember(json, kMargin);
    const Json* items = Member(json, kItems);
    if (!title || !margin || *margin < ruler::kMinMarginMm || *margin > ruler::kMaxMarginMm
        || items == nullptr || !items->is_array()) {
        return Problem(SheetFileProblem::kInvalidContent);
    }
    SheetReading reading{SheetFileProblem::kNone, {*title, *margin, {}}};
    for (const Json& itemJson : *items) {
        SheetItem item;
        // One bad item gives up the whole sheet: the items already collected in reading are
        // dropped, and the caller never gets a partial sheet.
        if (const SheetFileProblem problem = ReadItem(itemJson, *margin, item);
            problem != SheetFileProblem::kNone) {
            return Problem(problem);
        }
        reading.sheet.items.push_back(std::move(item));
    }
    return reading;
}

}  // namespace nox::window

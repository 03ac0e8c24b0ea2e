/*
 * Writes a sheet as JSON and reads it back, checking everything on the way in. SheetFromJson goes
 * from the outside inwards: the raw bytes, the JSON syntax, the format name, the version, the
 * sheet's own members, then its items one by one through ReadItem. The first problem found ends
 * the reading and comes back with an empty sheet, so callers get a whole sheet or none. Members
 * that the reader does not ask for are ignored.
 */
#include "window/SheetJson.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "ruler/RulerKinds.h"
#include "text/Utf8.h"
#include "window/JsonNesting.h"
#include "window/SheetJsonMembers.h"
#include "window/SheetJsonRefusal.h"

namespace nox::window {
namespace {

// Members in the order they are written, so that a file reads top down.
using Json = nlohmann::ordered_json;
using namespace sheet_member;

constexpr int kIndent = 2;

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
    // 0 stands for the default ruler and is left out: the reader takes a missing member as 0, but
    // looks one that is present up among the ruler kinds.
    if (item.chosenRuler != 0) {
        json[kRuler] = static_cast<int>(item.chosenRuler);
    }
    return json;
}

// The member of an object, or nullptr when it is missing.
const Json* Member(const Json& object, const char* name)
{
    const auto found = object.find(name);
    // The pointer leads into the object and is good only as long as that object lives.
    return found != object.end() ? &*found : nullptr;
}

// Missing and of the wrong type look the same to the caller: both give nothing.
std::optional<std::u16string> TextMember(const Json& object, const char* name)
{
    const Json* member = Member(object, name);
    if (member == nullptr || !member->is_string()) {
        return std::nullopt;
    }
    return text::Utf16FromUtf8(member->get_ref<const std::string&>());
}

// A number (the parser refuses one that no double holds); deflt when the
// member is missing and deflt is given.
std::optional<double> NumberMember(const Json& object, const char* name,
                                   std::optional<double> deflt = std::nullopt)
{
    const Json* member = Member(object, name);
    if (member == nullptr) {
        return deflt;
    }
    if (!member->is_number()) {
        // The default covers only a missing member. With a default of 0, no "frame" gives 0, but
        // "frame": "5" or null gives nothing, which the callers report as kInvalidContent.
        return std::nullopt;
    }
    return member->get<double>();
}

// The item, or the problem that keeps it from being read: a member missing or
// of the wrong type, or a value out of the range its member allows.
SheetFileProblem ReadItem(const Json& json, double marginMm, SheetItem& item)
{
    // item has to come in fresh, since the lengths are appended to it; after a problem it is left
    // partly filled and must not be used.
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
    // Looked up before the lengths are counted, because the object's dimensions set how many there
    // may be.
    const CatalogueObject* catalogued = FindObject(item.objectKey);
    if (catalogued == nullptr) {
        return SheetFileProblem::kUnknownObject;
    }
    // Fewer lengths than dimensions are accepted, but at least one is needed: an object with three
    // dimensions takes one to three.
    if (lengths->empty() || lengths->size() > catalogued->dimensions.size()) {
        return SheetFileProblem::kInvalidContent;
    }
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
    // Kept apart from the value, as a missing ruler and a written 0 both read as 0 below, and only
    // the written one is to be checked.
    const bool chosen = Member(json, kRuler) != nullptr;
    const std::optional<double> chosenRuler = NumberMember(json, kRuler, 0.0);
    if (!frame || !slack || !chosenRuler) {
        return SheetFileProblem::kInvalidContent;
    }
    if (*frame < 0 || *slack < 0 || (chosen && ruler::FindRulerKind(*chosenRuler) == nullptr)) {
        return SheetFileProblem::kValueOutOfRange;
    }
    // The entry checked below is built from item, so the frame and the ruler must be in place
    // before CheckObject runs.
    item.frame = {*frame, *slack};
    item.chosenRuler = *chosenRuler;
    // Sizes that are not positive, too long to check, or leaving no clear opening.
    return CheckObject(EntryOf(item), marginMm) ? SheetFileProblem::kNone
                                                : SheetFileProblem::kValueOutOfRange;
}

// kNone for version 1; a newer version is told apart from one that is none.
SheetFileProblem VersionProblem(const Json* version)
{
    // The parser stores only whole numbers from 0 up as unsigned, so 1.0 and -1 both fail here.
    if (version == nullptr || !version->is_number_unsigned()) {
        return SheetFileProblem::kInvalidVersion;  // missing, negative, fractional or no number
    }
    // Read and compared in 64 bits: 4294967297 cut down to 32 bits would be 1 and pass for the
    // current version.
    const auto number = version->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kSheetFormatVersion)) {
        return SheetFileProblem::kNewerVersion;
    }
    // What is left below the current version is no valid one: with version 1 current, 0 ends here,
    // while 2 was told as newer above.
    return number == kSheetFormatVersion ? SheetFileProblem::kNone
                                         : SheetFileProblem::kInvalidVersion;
}

// item counts from 1; 0 means that the problem belongs to no single item.
SheetReading Problem(SheetFileProblem problem, std::size_t item = 0) { return {problem, {}, item}; }

}  // namespace

std::string SheetJson(const Sheet& sheet)
{
    // Made an array explicitly, so that a sheet without items is written as [] and not as null,
    // which the reader would refuse.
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
    // OpenSheetFile has limited the size already; this holds the same limit for bytes that come
    // from elsewhere.
    if (bytes.size() > kLargestSheetFileBytes) {
        return Problem(SheetFileProblem::kTooLarge);
    }
    if (!text::IsValidUtf8(bytes)) {
        return Problem(SheetFileProblem::kInvalidUtf8);
    }
    // Counted on the raw bytes, before the parser builds any values from them.
    if (NestsDeeperThan(bytes, kDeepestSheetNesting)) {
        return Problem(SheetFileProblem::kDamaged);
    }
    // With exceptions off, a failed parse yields a discarded value instead of throwing.
    const Json json = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        // The parser also gives up on a number too large for a double, such as 1e400, so the bytes
        // are looked at again to choose the problem.
        return RefusedSheetJson(bytes);
    }
    // Valid JSON that is a list or a bare number has no members and ends as kNotASheet.
    const Json* format = json.is_object() ? Member(json, kFormat) : nullptr;
    if (format == nullptr || !format->is_string()
        || format->get_ref<const std::string&>() != kSheetFormatName) {
        return Problem(SheetFileProblem::kNotASheet);
    }
    // Checked before the other members: a newer format may have changed them, and the user should
    // hear of the version rather than of invalid content.
    if (const SheetFileProblem problem = VersionProblem(Member(json, kVersion));
        problem != SheetFileProblem::kNone) {
        return Problem(problem);
    }
    const std::optional<std::u16string> title = TextMember(json, kTitle);
    // No default here, unlike an item's frame and slack: a sheet without a margin is refused.
    const std::optional<double> margin = NumberMember(json, kMargin);
    const Json* items = Member(json, kItems);
    if (!title || !margin || items == nullptr || !items->is_array()) {
        return Problem(SheetFileProblem::kInvalidContent);
    }
    // Both ends of the range are allowed. This has to come before the items, each of which is
    // checked with this margin.
    if (*margin < ruler::kMinMarginMm || *margin > ruler::kMaxMarginMm) {
        return Problem(SheetFileProblem::kValueOutOfRange);
    }
    SheetReading reading{SheetFileProblem::kNone, {*title, *margin, {}}};
    for (const Json& itemJson : *items) {
        // A new item each time round, since ReadItem appends to its lengths.
        SheetItem item;
        if (const SheetFileProblem problem = ReadItem(itemJson, *margin, item);
            problem != SheetFileProblem::kNone) {
            // Only items that passed are in the list, so its size plus 1 is the place of the
            // failing one: after two good items the third is reported as 3.
            return Problem(problem, reading.sheet.items.size() + 1);
        }
        reading.sheet.items.push_back(std::move(item));
    }
    return reading;
}

}  // namespace nox::window

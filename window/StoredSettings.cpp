/*
 * Reads and writes the program's settings through a SettingsStore, giving each a name, a default
 * and the limits its value must keep. The readers treat stored values as untrustworthy: a wrong
 * type, unreadable text or a number out of range gives a default instead of an error. Values that
 * belong together, the closing values and the recent sheets, are written in one WriteTogether
 * call. The recent list is changed by reading it whole, altering it and writing all its slots
 * again.
 */
#include "window/StoredSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <variant>

#include "ruler/GoodRun.h"
#include "text/PathText.h"
#include "window/RecentSheets.h"

namespace nox::window {

namespace {

constexpr std::string_view kHive = "HKCU";
constexpr std::string_view kMainKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";
constexpr std::string_view kTipKeyPrefix = "Software\\VB and VBA Program Settings\\";
constexpr std::string_view kTipKeySuffix = "\\Options";
// The kind goes with the type of the value: names of kIntegerKind are read and written as
// std::int32_t, those of kTextKind as std::string, even where the text holds a number.
constexpr std::string_view kIntegerKind = "D";
constexpr std::string_view kTextKind = "S";

constexpr std::int32_t kLastOrXDefault = 0;
constexpr std::int32_t kLanguageDefault = ruler::kNoAccents;
constexpr std::int32_t kShowTipsDefault = 1;
constexpr std::string_view kSpaces = " \t\n\v\f\r";
constexpr std::string_view kRecentSheetPrefix = "RecentSheet";

// For an application named "Nox" this gives "Software\VB and VBA Program Settings\Nox\Options".
std::string TipKey(std::string_view applicationName)
{
    return std::string(kTipKeyPrefix).append(applicationName).append(kTipKeySuffix);
}

// The default serves twice: the store is given it for a value it does not have, and it replaces a
// stored value that is not an integer.
std::int32_t ReadInteger(const SettingsStore& store, const SettingName& name, std::int32_t deflt)
{
    const settings::Value stored = store.Read(name, deflt);
    const auto* number = std::get_if<std::int32_t>(&stored);
    return number != nullptr ? *number : deflt;
}

// Must hold before a double is cast to std::int32_t, since casting one out of range is undefined.
// Both limits are exact as doubles, and NaN fails the comparisons.
bool InInt32(double value)
{
    return value >= std::numeric_limits<std::int32_t>::min()
           && value <= std::numeric_limits<std::int32_t>::max();
}

// A decimal number between blanks, with an optional sign, as 32-bit integer
// rounded halves to even; deflt for anything else.
std::int32_t TextAsInteger(std::string_view text, std::int32_t deflt)
{
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return deflt;
    // The search from the end must find something, because the text is known to hold a character
    // that is not blank.
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // std::from_chars takes a minus sign but no plus sign, so the plus is removed first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const double rounded = std::nearbyint(value);
    // The end test refuses text with something after the number, such as "12abc"; the range test
    // also refuses "inf" and "nan", which from_chars reads as numbers. " +2.5 " becomes 2 and
    // "3.5" becomes 4.
    if (error != std::errc() || end != text.data() + text.size() || !InInt32(rounded))
        return deflt;
    return static_cast<std::int32_t>(rounded);
}

// The value names of the recent sheets, made once: a SettingName only views its name.
const std::vector<std::string>& RecentSheetValueNames()
{
    // Static, so that the strings live until the program ends, and never changed once made, so
    // that views of them stay valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::size_t slot = 1; slot <= kRecentSheetCount; ++slot) {
            all.push_back(std::string(kRecentSheetPrefix) + std::to_string(slot));
        }
        return all;
    }();
    return names;
}

}  // namespace

SettingName LastOrXName() { return {kHive, std::string(kMainKey), "LastOrX", kIntegerKind}; }

SettingName LanguageName() { return {kHive, std::string(kMainKey), "Language", kIntegerKind}; }

std::int32_t ReadLastOrX(const SettingsStore& store)
{
    return ReadInteger(store, LastOrXName(), kLastOrXDefault);
}

ruler::ScriptIndex ReadLanguage(const SettingsStore& store)
{
    const std::int32_t stored = ReadInteger(store, LanguageName(), kLanguageDefault);
    // A stored number that is no script, such as 7 or -1, is read as kNoAccents, so callers can
    // use the result as an index.
    return stored >= 0 && stored < ruler::kScriptCount ? static_cast<ruler::ScriptIndex>(stored)
                                                       : ruler::kNoAccents;
}

ruler::ScriptIndex ReadPageLanguage(const SettingsStore& store)
{
    // A value no script has, passed as the default to tell "nothing stored" from a stored choice.
    // Without a choice pages use Unicode, where ReadLanguage would give kNoAccents; any other
    // stored number goes through ReadLanguage and its range check.
    constexpr std::int32_t kNoneStored = -1;
    const std::int32_t stored = ReadInteger(store, LanguageName(), kNoneStored);
    return stored == kNoneStored ? ruler::kUnicode : ReadLanguage(store);
}

void WriteClosingValues(SettingsStore& store, double viewOrigin, ruler::ScriptIndex script)
{
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const double rounded = std::nearbyint(viewOrigin);
    std::int32_t lastOrX = kMin;  // also for NaN
    // Values are clamped before the cast, which is undefined out of range: 3e9 is stored as kMax
    // and -3e9 as kMin. NaN fails the first comparison and keeps kMin.
    if (rounded >= kMin)
        lastOrX = rounded <= kMax ? static_cast<std::int32_t>(rounded) : kMax;
    store.WriteTogether({{LastOrXName(), lastOrX}, {LanguageName(), std::int32_t{script}}});
}

SettingName MarginName() { return {kHive, std::string(kMainKey), "Margin", kTextKind}; }

double ReadMargin(const SettingsStore& store)
{
    const settings::Value stored = store.Read(MarginName(), std::string());
    const auto* text = std::get_if<std::string>(&stored);
    if (text == nullptr)
        return ruler::kDefaultMarginMm;
    double margin = 0;
    const char* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, margin);
    // The whole text must be a number within the limits. Unlike TextAsInteger, this takes no
    // blanks and no plus sign. Empty text, which is what a margin never stored reads as, fails to
    // parse and gives the default.
    const bool fits = error == std::errc() && last == end && margin >= ruler::kMinMarginMm
                      && margin <= ruler::kMaxMarginMm;  // also false for NaN
    return fits ? margin : ruler::kDefaultMarginMm;
}

void WriteMargin(SettingsStore& store, double marginMm)
{
    // Rounded to a tenth of a millimetre: 5.26 becomes 53 tenths and is written as "5.3". Dividing
    // a whole number by 10 last gives the double nearest to that tenth, so std::to_chars writes it
    // without stray digits, and with a dot whatever the locale, as ReadMargin needs.
    const double tenths = std::nearbyint(ruler::MarginWithinLimits(marginMm) * 10);
    std::array<char, 32> digits{};
    const auto [last, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), tenths / 10);
    store.Write(MarginName(),
                std::string(digits.data(), error == std::errc() ? last : digits.data()));
}

// The file name without its folder and its extension, on either kind of path.
std::string ApplicationName(std::string_view executablePath)
{
    const auto slash = executablePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    const auto dot = name.rfind('.');
    // Only the last extension goes, and a dot at the start is part of the name: "C:\Tools\Nox.exe"
    // gives "Nox", "nox.1.exe" gives "nox.1" and ".nox" stays whole.
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

SettingName ShowTipsNextTimeName(std::string_view applicationName)
{
    return {kHive, TipKey(applicationName), "Show Tips next Time", kTextKind};
}

SettingName ShowTipsAtStartupName(std::string_view applicationName)
{
    return {kHive, TipKey(applicationName), "Show Tips at Startup", kTextKind};
}

bool ReadShowTipsNextTime(const SettingsStore& store, std::string_view applicationName)
{
    const settings::Value stored =
        store.Read(ShowTipsNextTimeName(applicationName), std::to_string(kShowTipsDefault));
    const auto* text = std::get_if<std::string>(&stored);
    // Tips are turned off only by text that reads as a number rounding to 0, such as "0" or "0.4";
    // unreadable text counts as the default, 1.
    return text == nullptr || TextAsInteger(*text, kShowTipsDefault) != 0;
}

void WriteShowTipsAtStartup(SettingsStore& store, std::string_view applicationName, bool ticked)
{
    store.Write(ShowTipsAtStartupName(applicationName), std::string(ticked ? "1" : "0"));
}

SettingName RecentSheetName(std::size_t slot)
{
    // Slots count from 1. Slot 0 wraps round to the largest index, so at() throws
    // std::out_of_range for it as for a slot past the last.
    return {kHive, std::string(kMainKey), RecentSheetValueNames().at(slot - 1), kTextKind};
}

std::vector<std::string> ReadRecentSheets(const SettingsStore& store)
{
    std::vector<std::string> recent;
    for (std::size_t slot = 1; slot <= kRecentSheetCount; ++slot) {
        const settings::Value stored = store.Read(RecentSheetName(slot), std::string());
        const auto* path = std::get_if<std::string>(&stored);
        // Empty slots and repeated paths are skipped, so a place in the result need not match its
        // slot: slots holding a, nothing, a, b give the list a, b.
        if (path != nullptr && !path->empty() && std::ranges::find(recent, *path) == recent.end())
            recent.push_back(*path);
    }
    return recent;
}

void WriteRecentSheets(SettingsStore& store, const std::vector<std::string>& recent)
{
    std::vector<SettingChange> changes;
    // Goes through every slot, not just the listed paths: a slot past the end of a shorter list
    // gets a change without a value instead of being left out of the write. Paths beyond
    // kRecentSheetCount are not stored.
    for (std::size_t slot = 1; slot <= kRecentSheetCount; ++slot) {
        SettingChange change{RecentSheetName(slot), std::nullopt};
        if (slot <= recent.size() && !recent[slot - 1].empty())
            change.value = recent[slot - 1];
        changes.push_back(std::move(change));
    }
    store.WriteTogether(changes);
}

void RememberRecentSheet(SettingsStore& store, const std::filesystem::path& file)
{
    // A path that has no UTF-8 form is not remembered, and the stored list is then not touched.
    if (const std::optional<std::string> path = text::Utf8Path(file))
        WriteRecentSheets(store, WithRecentSheet(ReadRecentSheets(store), *path));
}

void ForgetRecentSheet(SettingsStore& store, const std::filesystem::path& file)
{
    if (const std::optional<std::string> path = text::Utf8Path(file))
        WriteRecentSheets(store, WithoutRecentSheet(ReadRecentSheets(store), *path));
}

}  // namespace nox::window

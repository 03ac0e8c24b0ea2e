/*
 * Checks what each setting reads as and how it is written, against a FakeSettingsStore instead of
 * the real one. The read tests put a raw value in under a setting's name and call the matching
 * read function; the write tests call a write function and look at the kind and value that At
 * finds. Table cases that use a store make a new one each time, so no value carries over. The key
 * paths, value names and text forms spelled out here are the stored format: change one and values
 * stored earlier are no longer found, or read differently.
 */
#include "window/StoredSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/window/FakeSettingsStore.h"

namespace nox::window {
namespace {

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
// Written out in full, so that a change to the key in the code fails these tests. The hive is not
// part of it, as SettingName holds that in a field of its own.
const std::string kMainKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";

TEST(StoredSettings, NothingStoredReadsAsTheDefaults)
{
    // A const store is enough: reading a missing value gives the default without storing it.
    const FakeSettingsStore store;
    EXPECT_EQ(ReadLastOrX(store), 0);
    EXPECT_EQ(ReadLanguage(store), ruler::kNoAccents);
    EXPECT_TRUE(ReadShowTipsNextTime(store, "nox"));
}

// A PDF written before the window ever closed is in Unicode; once a script
// is stored, the pages follow it as the window does.
TEST(StoredSettings, PagesWithoutAStoredScriptAreInUnicode)
{
    EXPECT_EQ(ReadPageLanguage(FakeSettingsStore{}), ruler::kUnicode);
    for (const ruler::ScriptIndex stored : {ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3}) {
        FakeSettingsStore store;
        store.Write(LanguageName(), std::int32_t{stored});
        EXPECT_EQ(ReadPageLanguage(store), stored);
    }
    // A script that is stored but unknown is not the same as none stored: 7 gives the pages the
    // window's fallback, kNoAccents, and not kUnicode.
    FakeSettingsStore outOfRange;
    outOfRange.Write(LanguageName(), std::int32_t{7});
    EXPECT_EQ(ReadPageLanguage(outOfRange), ReadLanguage(outOfRange));
}

// The closing write: both values in one write, so that a store held by
// another writer costs the closing window one wait.
TEST(StoredSettings, MainWindowValuesLiveUnderTheProgramsKeyAsIntegers)
{
    FakeSettingsStore store;
    WriteClosingValues(store, 1'200'000, ruler::kUnicode);
    EXPECT_EQ(store.writes, 1);
    for (const SettingName& name : {LastOrXName(), LanguageName()}) {
        EXPECT_EQ(name.hive, "HKCU");
        EXPECT_EQ(name.keyPath, kMainKey);
        // An assertion that stops the test, since the next line dereferences what At returns.
        ASSERT_TRUE(store.At(name)) << name.valueName;
        // The fake records "D" for a 32-bit integer and "S" for text.
        EXPECT_EQ(store.At(name)->kind, "D");
    }
    EXPECT_EQ(LastOrXName().valueName, "LastOrX");
    EXPECT_EQ(LanguageName().valueName, "Language");
    EXPECT_EQ(store.At(LastOrXName())->value, settings::Value(std::int32_t{1'200'000}));
    // The script is stored as its bare number, so renumbering the scripts would change what a
    // stored 1 means.
    EXPECT_EQ(store.At(LanguageName())->value, settings::Value(std::int32_t{1}));
    EXPECT_EQ(ReadLastOrX(store), 1'200'000);
    EXPECT_EQ(ReadLanguage(store), ruler::kUnicode);
}

TEST(StoredSettings, LastOrXReadsAnyIntegerAsItIs)
{
    // Reading sets no limits of its own: negative values, 1'500'001 and both ends of the 32-bit
    // range come back unchanged.
    for (const std::int32_t stored : {kMin, -5, 0, 52249, 1'500'001, kMax}) {
        FakeSettingsStore store;
        store.Write(LastOrXName(), stored);
        EXPECT_EQ(ReadLastOrX(store), stored);
    }
}

TEST(StoredSettings, LastOrXIsWrittenRoundedHalvesToEvenWithin32Bits)
{
    struct Case {
        double origin;
        std::int32_t stored;
    };
    // The halves tell the rounding apart: 2.5 gives 2 and 3.5 gives 4, where rounding away from
    // zero would give 3 and 4. Values beyond 32 bits, the infinities included, stop at the nearer
    // end, and a NaN, which has no nearer end, is stored as kMin.
    const Case cases[] = {
        {1'200'000, 1'200'000}, {2.5, 2},          {3.5, 4},      {-2.5, -2},
        {52249.4, 52249},       {1e12, kMax},      {-1e12, kMin}, {std::nan(""), kMin},
        {HUGE_VAL, kMax},       {-HUGE_VAL, kMin},
    };
    for (const Case& c : cases) {
        FakeSettingsStore store;
        WriteClosingValues(store, c.origin, ruler::kTcvn3);
        EXPECT_EQ(ReadLastOrX(store), c.stored) << c.origin;
    }
}

TEST(StoredSettings, LanguageOutsideTheThreeScriptsReadsAsNoAccents)
{
    struct Case {
        std::int32_t stored;
        ruler::ScriptIndex script;
    };
    // An unknown number falls back to kNoAccents and is not moved to the nearest script: 3, just
    // past the last one, does not become kTcvn3.
    const Case cases[] = {{0, ruler::kNoAccents},    {1, ruler::kUnicode},
                          {2, ruler::kTcvn3},        {3, ruler::kNoAccents},
                          {7, ruler::kNoAccents},    {-1, ruler::kNoAccents},
                          {kMax, ruler::kNoAccents}, {kMin, ruler::kNoAccents}};
    for (const Case& c : cases) {
        FakeSettingsStore store;
        store.Write(LanguageName(), c.stored);
        EXPECT_EQ(ReadLanguage(store), c.script) << c.stored;
    }
}

TEST(StoredSettings, ApplicationNameIsTheExecutablesBaseName)
{
    struct Case {
        const char* path;
        const char* name;
    };
    // Both kinds of slash end a directory, and the extension goes while the case of the name
    // stays: LUBAN.EXE gives LUBAN. A dot in a directory, as in nox.d, is no extension, nor is the
    // leading dot of .hidden, which would leave an empty name.
    const Case cases[] = {
        {"/usr/bin/nox", "nox"},
        {"/home/user/tools/luban", "luban"},
        {"C:\\Program Files\\Nox\\LUBAN.EXE", "LUBAN"},
        {"nox.exe", "nox"},
        {"/opt/nox.d/nox", "nox"},
        {"/opt/.hidden", ".hidden"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationName(c.path), c.name) << c.path;
}

TEST(StoredSettings, TipValuesLiveUnderTheApplicationsOwnKeyAsText)
{
    // The application's name is part of the key, so nox and luban each keep their own tip
    // settings.
    const std::string key = "Software\\VB and VBA Program Settings\\luban\\Options";
    EXPECT_EQ(ShowTipsNextTimeName("luban").keyPath, key);
    EXPECT_EQ(ShowTipsNextTimeName("luban").valueName, "Show Tips next Time");
    EXPECT_EQ(ShowTipsAtStartupName("luban").keyPath, key);
    EXPECT_EQ(ShowTipsAtStartupName("luban").valueName, "Show Tips at Startup");

    FakeSettingsStore store;
    WriteShowTipsAtStartup(store, "luban", true);
    ASSERT_TRUE(store.At(ShowTipsAtStartupName("luban")));
    EXPECT_EQ(store.At(ShowTipsAtStartupName("luban"))->kind, "S");
    // Stored as the text "1" or "0", unlike the main window's integers.
    EXPECT_EQ(store.At(ShowTipsAtStartupName("luban"))->value, settings::Value(std::string("1")));
    WriteShowTipsAtStartup(store, "luban", false);
    EXPECT_EQ(store.At(ShowTipsAtStartupName("luban"))->value, settings::Value(std::string("0")));
    EXPECT_FALSE(store.At(ShowTipsAtStartupName("nox")));
    EXPECT_EQ(store.Count(), 1u);  // "Show Tips next Time" is never written
}

TEST(StoredSettings, ShowTipsNextTimeIsFalseOnlyForTextThatReadsAsZero)
{
    struct Case {
        const char* stored;
        bool shows;
    };
    // Anything up to a half on either side of zero counts as zero, so 0.5 and -0.5 hide the tips
    // and 0.6 shows them. The whole text has to be a number: "0abc" and "0,4" are not, and text
    // that is no number shows the tips, as does a number too large for 32 bits.
    const Case cases[] = {
        {"0", false},         {" 0 ", false}, {"0.4", false}, {"0.5", false}, {"-0.5", false},
        {"+0", false},        {"1", true},    {"7", true},    {"-3", true},   {"0.6", true},
        {"2147483647", true}, {"", true},     {"abc", true},  {"0abc", true}, {"1e99", true},
        {"nan", true},        {"0,4", true},
    };
    for (const Case& c : cases) {
        FakeSettingsStore store;
        store.Write(ShowTipsNextTimeName("nox"), std::string(c.stored));
        // The quotes in the message make an empty text or one with spaces visible when a case
        // fails.
        EXPECT_EQ(ReadShowTipsNextTime(store, "nox"), c.shows) << '"' << c.stored << '"';
    }
}

TEST(StoredSettings, MarginReadsAsTheDefaultUnlessANumberWithinItsLimits)
{
    struct Case {
        settings::Value stored;
        double margin;
    };
    // Both limits, 0 and 50, are allowed. A value outside them gives the default 5 and not the
    // nearer limit, so 50.1 reads as 5. A comma, a trailing unit or an integer in place of text
    // gives the default as well.
    const Case cases[] = {
        {std::string("0"), 0},   {std::string("2.5"), 2.5}, {std::string("12"), 12},
        {std::string("50"), 50}, {std::string("-0.1"), 5},  {std::string("50.1"), 5},
        {std::string("1e9"), 5}, {std::string(""), 5},      {std::string("abc"), 5},
        {std::string("7mm"), 5}, {std::string("2,5"), 5},   {std::string("nan"), 5},
        {std::string("inf"), 5}, {std::int32_t{12}, 5},
    };
    for (const Case& c : cases) {
        FakeSettingsStore store;
        store.Write(MarginName(), c.stored);
        EXPECT_EQ(ReadMargin(store), c.margin) << testing::PrintToString(c.stored);
    }
    EXPECT_EQ(ReadMargin(FakeSettingsStore()), 5);
}

TEST(StoredSettings, MarginIsWrittenAsTextToOneDecimalWithinItsLimits)
{
    struct Case {
        double margin;
        const char* stored;
    };
    // Writing, unlike reading, moves a value to the nearer limit: -3 is stored as 0 and 80 as 50.
    // A NaN becomes the default 5. Whole numbers carry no ".0", and 12.34 loses its second
    // decimal.
    const Case cases[] = {{5, "5"},   {2.5, "2.5"}, {0.3, "0.3"}, {12.34, "12.3"},    {0, "0"},
                          {50, "50"}, {-3, "0"},    {80, "50"},   {std::nan(""), "5"}};
    for (const Case& c : cases) {
        FakeSettingsStore store;
        WriteMargin(store, c.margin);
        ASSERT_TRUE(store.At(MarginName())) << c.margin;
        EXPECT_EQ(store.At(MarginName())->kind, "S");
        EXPECT_EQ(store.At(MarginName())->value, settings::Value(std::string(c.stored)))
            << c.margin;
    }
    // The margin shares the key of the main window's values although it is stored as text.
    EXPECT_EQ(MarginName().keyPath, kMainKey);
    EXPECT_EQ(MarginName().valueName, "Margin");
}

}  // namespace
}  // namespace nox::window

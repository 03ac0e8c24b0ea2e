/*
 * Checks the recent sheets at two levels: as plain lists that are reordered, and as numbered slots
 * in a settings store. The store is a FakeSettingsStore made anew in each test that needs one. Its
 * write counter and slot lookup show how a list was stored, while ReadRecentSheets shows what
 * comes back. Slot 1 holds the front of the list, which is the sheet remembered last.
 */
#include "window/RecentSheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/FakeSettingsStore.h"
#include "window/StoredSettings.h"

namespace nox::window {
namespace {

using List = std::vector<std::string>;

TEST(RecentSheets, AnOpenedFileMovesToTheFrontOnceAndTheOldestFallsOff)
{
    struct Case {
        List before;
        std::string opened;
        List after;
    };
    // With five paths held, opening "f" pushes out "e", but opening "e" again only moves it, so
    // nothing is lost. An empty path leaves the list alone, and paths that differ only in case
    // count as two.
    const Case cases[] = {
        {{}, "a", {"a"}},
        {{"a", "b"}, "c", {"c", "a", "b"}},
        {{"a", "b", "c"}, "b", {"b", "a", "c"}},
        {{"a", "b", "c"}, "a", {"a", "b", "c"}},
        {{"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
        {{"a", "b", "c", "d", "e"}, "e", {"e", "a", "b", "c", "d"}},
        {{"a", "b"}, "", {"a", "b"}},
        {{"/x/A.json"}, "/x/a.json", {"/x/a.json", "/x/A.json"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithRecentSheet(c.before, c.opened), c.after) << c.opened;
    }
    EXPECT_EQ(WithoutRecentSheet({"a", "b", "c"}, "b"), (List{"a", "c"}));
    EXPECT_EQ(WithoutRecentSheet({"a"}, "z"), (List{"a"}));
}

TEST(RecentSheets, StoredAsTextsUnderTheProgramsKeyOnlyWhereTheListHasAPath)
{
    FakeSettingsStore store;
    EXPECT_EQ(ReadRecentSheets(store), List{});
    WriteRecentSheets(store, {"/home/an/nhà.json", "C:\\Bảng\\b.json"});
    EXPECT_EQ(store.writes, 1) << "the five slots are one write";
    for (std::size_t slot = 1; slot <= kRecentSheetCount; ++slot) {
        const SettingName name = RecentSheetName(slot);
        EXPECT_EQ(name.hive, "HKCU");
        EXPECT_EQ(name.keyPath, "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox");
        EXPECT_EQ(name.valueName, "RecentSheet" + std::to_string(slot));
        // This has to be an ASSERT, because the check below dereferences the slot's value. Only
        // slots 1 and 2 were given a path.
        ASSERT_EQ(store.At(name).has_value(), slot <= 2) << "slot " << slot;
        if (slot <= 2) {
            EXPECT_EQ(store.At(name)->kind, "S");
        }
    }
    EXPECT_EQ(store.At(RecentSheetName(1))->value,
              settings::Value(std::string("/home/an/nhà.json")));
    EXPECT_EQ(store.Count(), 2u) << "no empty value is written";
    EXPECT_EQ(ReadRecentSheets(store), (List{"/home/an/nhà.json", "C:\\Bảng\\b.json"}));

    // A shorter list removes the slots it no longer fills.
    WriteRecentSheets(store, {"c"});
    EXPECT_EQ(ReadRecentSheets(store), List{"c"});
    EXPECT_EQ(store.Count(), 1u);
    WriteRecentSheets(store, {});
    EXPECT_EQ(store.Count(), 0u);
}

// Opening or saving a sheet, and forgetting one that is gone: each is one write.
TEST(RecentSheets, RememberedAndForgottenInOneWriteEach)
{
    FakeSettingsStore store;
    RememberRecentSheet(store, "/a.noxsheet");
    RememberRecentSheet(store, "/b.noxsheet");
    EXPECT_EQ(store.writes, 2);
    EXPECT_EQ(ReadRecentSheets(store), (List{"/b.noxsheet", "/a.noxsheet"}));
    // With "/b.noxsheet" gone, "/a.noxsheet" moves from slot 2 to slot 1. The counter runs on from
    // the two writes above, so 3 means that the move and the removal took one write together.
    ForgetRecentSheet(store, "/b.noxsheet");
    EXPECT_EQ(store.writes, 3);
    EXPECT_EQ(ReadRecentSheets(store), List{"/a.noxsheet"});
    EXPECT_FALSE(store.At(RecentSheetName(2))) << "the forgotten slot is removed, not emptied";
    ForgetRecentSheet(store, "/a.noxsheet");
    EXPECT_EQ(store.Count(), 0u);
}

TEST(RecentSheets, GapsRepeatsAndOtherKindsAreSkippedWhenRead)
{
    // Slot 2 is empty, slot 3 repeats slot 1 and slot 4 holds a number, which leaves "a" and "b"
    // in slot order.
    FakeSettingsStore store;
    store.Write(RecentSheetName(1), std::string("a"));
    store.Write(RecentSheetName(2), std::string());
    store.Write(RecentSheetName(3), std::string("a"));
    store.Write(RecentSheetName(4), std::int32_t{7});
    store.Write(RecentSheetName(5), std::string("b"));
    EXPECT_EQ(ReadRecentSheets(store), (List{"a", "b"}));
}

}  // namespace
}  // namespace nox::window

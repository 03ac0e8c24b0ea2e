#include "sheet/RecentSheets.h"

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
        EXPECT_EQ(sheet::WithRecentSheet(c.before, c.opened), c.after) << c.opened;
    }
    EXPECT_EQ(sheet::WithoutRecentSheet({"a", "b", "c"}, "b"), (List{"a", "c"}));
    EXPECT_EQ(sheet::WithoutRecentSheet({"a"}, "z"), (List{"a"}));
}

TEST(RecentSheets, StoredAsFiveTextsUnderTheProgramsKey)
{
    FakeSettingsStore store;
    EXPECT_EQ(ReadRecentSheets(store), List{});
    WriteRecentSheets(store, {"/home/an/nhà.json", "C:\\Bảng\\b.json"});
    for (std::size_t slot = 1; slot <= sheet::kRecentSheetCount; ++slot) {
        const SettingName name = RecentSheetName(slot);
        EXPECT_EQ(name.hive, "HKCU");
        EXPECT_EQ(name.keyPath, "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox");
        EXPECT_EQ(name.valueName, "RecentSheet" + std::to_string(slot));
        ASSERT_TRUE(store.At(name));
        EXPECT_EQ(store.At(name)->kind, "S");
    }
    EXPECT_EQ(store.At(RecentSheetName(1))->value,
              settings::Value(std::string("/home/an/nhà.json")));
    EXPECT_EQ(store.At(RecentSheetName(3))->value, settings::Value(std::string()));
    EXPECT_EQ(ReadRecentSheets(store), (List{"/home/an/nhà.json", "C:\\Bảng\\b.json"}));

    // A shorter list empties the slots it no longer fills.
    WriteRecentSheets(store, {"c"});
    EXPECT_EQ(ReadRecentSheets(store), List{"c"});
}

TEST(RecentSheets, GapsRepeatsAndOtherKindsAreSkippedWhenRead)
{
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

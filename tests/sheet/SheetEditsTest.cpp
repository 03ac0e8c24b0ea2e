/*
 * Checks that putting, removing and moving items keeps the list in the expected order and returns
 * the index where the item, or its neighbour, now stands. Each test runs its edits on one sheet in
 * sequence, so a later expectation depends on the earlier edits, and the order is read back as the
 * joined one-letter labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "sheet/Sheet.h"

namespace nox::sheet {
namespace {

SheetItem Item(const char16_t* label)
{
    SheetItem item;
    item.label = label;
    return item;
}

Sheet SheetOf(std::initializer_list<const char16_t*> labels)
{
    Sheet sheet;
    for (const char16_t* label : labels)
        sheet.items.push_back(Item(label));
    return sheet;
}

std::u16string Labels(const Sheet& sheet)
{
    std::u16string labels;
    for (const SheetItem& item : sheet.items)
        labels += item.label;
    return labels;
}

TEST(SheetEdits, EnteredItemsReplaceTheEditedOneOrGoAtTheEnd)
{
    Sheet sheet = SheetOf({u"a", u"b"});
    EXPECT_EQ(PutSheetItem(sheet, Item(u"c"), std::nullopt), 2u);
    EXPECT_EQ(PutSheetItem(sheet, Item(u"B"), 1), 1u);
    EXPECT_EQ(PutSheetItem(sheet, Item(u"d"), 9), 3u);  // the edited item is gone
    EXPECT_EQ(Labels(sheet), u"aBcd");
}

TEST(SheetEdits, RemovingSelectsTheNextOrTheNewLastItem)
{
    Sheet sheet = SheetOf({u"a", u"b", u"c"});
    // Without "b" the list is "ac", so index 1 is now "c". Removing that leaves only "a", and the
    // result falls back to 0.
    EXPECT_EQ(RemoveSheetItem(sheet, 1), 1u);
    EXPECT_EQ(RemoveSheetItem(sheet, 1), 0u);
    EXPECT_EQ(Labels(sheet), u"a");
    EXPECT_EQ(RemoveSheetItem(sheet, 0), std::nullopt);
    EXPECT_TRUE(sheet.items.empty());
}

TEST(SheetEdits, MovingStopsAtBothEnds)
{
    Sheet sheet = SheetOf({u"a", u"b", u"c"});
    EXPECT_EQ(MoveSheetItem(sheet, 0, -1), std::nullopt);
    EXPECT_EQ(MoveSheetItem(sheet, 2, +1), std::nullopt);
    EXPECT_EQ(Labels(sheet), u"abc");
    EXPECT_EQ(MoveSheetItem(sheet, 0, +1), 1u);
    EXPECT_EQ(MoveSheetItem(sheet, 2, -1), 1u);
    EXPECT_EQ(Labels(sheet), u"bca");
}

}  // namespace
}  // namespace nox::sheet

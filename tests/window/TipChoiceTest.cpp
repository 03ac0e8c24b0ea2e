/*
 * Checks the built-in tip texts, the random pick of a tip number and the lookup of a tip by that
 * number, which counts from 1.
 */
#include "window/TipChoice.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "ruler/ScriptCodec.h"

namespace nox::window {
namespace {

// Enough draws to meet all three tips: the chance that 60 even draws miss one of them is below one
// in ten billion.
constexpr int kDraws = 60;

TEST(TipChoice, InitialTipTellsOfQuyNhanInTcvn3)
{
    EXPECT_EQ(InitialTip(),
              ruler::ToTcvn3(u"Cung Quý nhân là cung tốt; năm cung nhỏ của nó là "
                             u"Quyền lộc, Trung tín, Tác quan, Phát đạt, Thông minh."));
}

TEST(TipChoice, NotFoundTextNamesTheFile)
{
    EXPECT_EQ(TipNotFoundText(),
              u"That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
              u"TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
              u"directory as the application. ");
}

TEST(TipChoice, NextTipIsAnyOfTheTipsAndOneWithoutTips)
{
    struct Case {
        std::size_t count;
        std::set<int> seen;
    };
    // An empty list still gives 1, which TipAt then answers with a null pointer, so a caller must
    // test the pointer before using it.
    const Case cases[] = {{0, {1}}, {1, {1}}, {3, {1, 2, 3}}};
    // A fixed seed repeats the same generator output on each run.
    std::mt19937 random(12345);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i)
            seen.insert(NextTip(c.count, random));
        EXPECT_EQ(seen, c.seen) << c.count;
    }
}

TEST(TipChoice, TipAtTakesOneBasedIndicesWithinTheList)
{
    const TipLines tips{u"first", u"second", u"third"};
    EXPECT_EQ(TipAt(tips, 0), nullptr);
    EXPECT_EQ(TipAt(tips, 4), nullptr);
    EXPECT_EQ(TipAt({}, 1), nullptr);
    ASSERT_NE(TipAt(tips, 1), nullptr);
    EXPECT_EQ(*TipAt(tips, 1), u"first");
    EXPECT_EQ(*TipAt(tips, 3), u"third");
}

}  // namespace
}  // namespace nox::window

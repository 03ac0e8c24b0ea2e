#include "window/KeySteps.h"

#include <gtest/gtest.h>

#include <optional>

namespace nox::window {
namespace {

constexpr std::int16_t kK = 100;
constexpr int kScrollEnd = 15000;
// At the designed width the scroll value v puts v + 66 mm under the marker.
constexpr int kMarkerOffsetMm = 66;

struct Case {
    const char* name;
    KeyStride stride;
    int direction;
    int start;  // scroll value
    std::optional<int> scroll;
};

TEST(KeySteps, TheScrollValueAStepLeadsTo)
{
    using enum KeyStride;
    const Case cases[] = {
        // 81 cm under the marker is scroll value 744.
        {"Up, a millimetre", Millimetre, +1, 744, 745},
        {"Down, a millimetre", Millimetre, -1, 744, 743},
        {"Shift+Up, a centimetre", Centimetre, +1, 744, 754},
        {"Shift+Down, a centimetre", Centimetre, -1, 744, 734},
        {"Down at 0", Millimetre, -1, 0, 0},
        {"Shift+Down 5 mm from 0 stops at 0", Centimetre, -1, 5, 0},
        {"Up from 0", Millimetre, +1, 0, 1},
        {"Up at 15 m", Millimetre, +1, kScrollEnd, kScrollEnd},
        {"Shift+Up 5 mm from 15 m stops there", Centimetre, +1, kScrollEnd - 5, kScrollEnd},
        {"Down from 15 m", Millimetre, -1, kScrollEnd, kScrollEnd - 1},
        // 66 to 195 mm is bad on the 52.2 cm ruler; 196 to 232 mm is good on
        // all three; 233 to 465 mm is bad on at least one, 466 mm good on all.
        {"Page Down over the bad start", GoodOnAll, +1, 0, 130},
        {"Page Down inside a good stretch", GoodOnAll, +1, 130, 131},
        {"Page Down across a bad stretch", GoodOnAll, +1, 166, 400},
        {"Page Up back across it", GoodOnAll, -1, 400, 166},
        {"Page Up with nothing good on all below", GoodOnAll, -1, 130, std::nullopt},
        {"Page Down at 15 m", GoodOnAll, +1, kScrollEnd, std::nullopt},
    };
    for (const Case& c : cases) {
        const double origin = c.start * 100.0;
        const double marker = c.start + kMarkerOffsetMm;
        EXPECT_EQ(KeyStepScrollValue({c.stride, c.direction}, marker, origin, kK, kScrollEnd, 0),
                  c.scroll)
            << c.name;
    }
}

// With a margin Page Down and Page Up skip the millimetres closer to an edge
// of a run than the margin on any ruler: from 140 cm the next size good on all
// three is 151.4 cm, 0.8 mm inside a run of 38.8; 5 mm inside every run it is 151.9 cm.
TEST(KeySteps, GoodOnAllKeepsTheMarginFromEveryEdge)
{
    struct MarginCase {
        const char* name;
        double marginMm;
        int direction;
        int startMm;  // under the marker
        std::optional<int> endMm;
    };
    const MarginCase cases[] = {
        {"Page Down from 140 cm, no margin", 0, +1, 1400, 1514},
        {"Page Down from 140 cm, 5 mm", 5, +1, 1400, 1519},
        {"Page Down from 140 cm, 10 mm", 10, +1, 1400, 1524},
        {"Page Up from 151.9 cm, 5 mm", 5, -1, 1519, 1335},
        {"Page Up from 151.4 cm, 2.5 mm", 2.5, -1, 1514, 1338},
        {"Page Down from 81 cm, 5 mm: nothing good on all three until 1053", 5, +1, 810, 1053},
        {"Page Up from 81 cm, 5 mm", 5, -1, 810, 477},
        {"Page Down inside an allowed stretch, 5 mm", 5, +1, 1060, 1061},
        {"Page Up with nothing 5 mm inside below in the view", 5, -1, 200, std::nullopt},
    };
    for (const MarginCase& c : cases) {
        const int start = c.startMm - kMarkerOffsetMm;
        const std::optional<int> expected =
            c.endMm ? std::optional(*c.endMm - kMarkerOffsetMm) : std::nullopt;
        EXPECT_EQ(KeyStepScrollValue({KeyStride::GoodOnAll, c.direction}, c.startMm, start * 100.0,
                                     kK, kScrollEnd, c.marginMm),
                  expected)
            << c.name;
    }
}

TEST(KeySteps, GoodOnAllNeedsTheMarkerAndStartsFromItsNeighbours)
{
    EXPECT_EQ(KeyStepScrollValue({KeyStride::GoodOnAll, +1}, std::nullopt, 0, kK, kScrollEnd, 5),
              std::nullopt);
    EXPECT_EQ(KeyStepScrollValue({KeyStride::Millimetre, +1}, std::nullopt, 0, kK, kScrollEnd, 5),
              1);
    // A stored origin that is not whole: 195.5 mm under the marker, and the
    // next whole millimetre above it, 196, is good on all three.
    EXPECT_EQ(KeyStepScrollValue({KeyStride::GoodOnAll, +1}, 195.5, 12950, kK, kScrollEnd, 0), 130);
}

}  // namespace
}  // namespace nox::window

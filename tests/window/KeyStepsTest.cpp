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
        EXPECT_EQ(KeyStepScrollValue({c.stride, c.direction}, marker, origin, kK, kScrollEnd),
                  c.scroll)
            << c.name;
    }
}

TEST(KeySteps, GoodOnAllNeedsTheMarkerAndStartsFromItsNeighbours)
{
    EXPECT_EQ(KeyStepScrollValue({KeyStride::GoodOnAll, +1}, std::nullopt, 0, kK, kScrollEnd),
              std::nullopt);
    EXPECT_EQ(KeyStepScrollValue({KeyStride::Millimetre, +1}, std::nullopt, 0, kK, kScrollEnd), 1);
    // A stored origin that is not whole: 195.5 mm under the marker, and the
    // next whole millimetre above it, 196, is good on all three.
    EXPECT_EQ(KeyStepScrollValue({KeyStride::GoodOnAll, +1}, 195.5, 12950, kK, kScrollEnd), 130);
}

}  // namespace
}  // namespace nox::window

#include "window/PointerDrag.h"

#include <gtest/gtest.h>

#include "window/Glide.h"

namespace nox::window {
namespace {

constexpr double kTwipsPerPixel = 15;

// A slow drag to the left: each pixel is 15 twips, so the view moves one
// millimetre once seven pixels have come together, and the rest is carried.
TEST(PointerDrag, CarriesWhatIsLeftOfEachStepAndGlidesFromTheLastOne)
{
    drawing::ViewState view;
    view.viewOrigin = 50000;
    PointerDrag drag;
    drag.Press(500);
    EXPECT_TRUE(drag.Dragging());
    for (int x = 499; x > 493; --x)
        EXPECT_EQ(drag.Step(x, view, kTwipsPerPixel), std::nullopt) << x;
    EXPECT_EQ(drag.Remainder(), -6);
    EXPECT_EQ(drag.Step(493, view, kTwipsPerPixel), 50100.0);
    EXPECT_DOUBLE_EQ(drag.Remainder(), -5.0 / 15);
    view.viewOrigin = 50100;

    EXPECT_EQ(drag.Release(483, view, kTwipsPerPixel),
              GlideFrames(50100, -10, kTwipsPerPixel, view.twipsPerMm));
    EXPECT_FALSE(drag.Dragging());
}

}  // namespace
}  // namespace nox::window

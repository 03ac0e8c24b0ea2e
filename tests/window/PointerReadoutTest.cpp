/*
 * Checks the text that gives the pointer's position in centimetres to one decimal, and the cases
 * where there is no text at all. Both tests call the same function with one window, view edge and
 * scale. The first varies the distance from the view's left edge, the origin and the decimal mark;
 * the second moves the pointer across each window edge and looks only at whether a text came back.
 */
#include "window/PointerReadout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nox::window {
namespace {

constexpr std::int16_t kK = 100;
constexpr std::int32_t kLeftMargin = 200;
constexpr double kTwipsPerPixel = 15;
constexpr PixelRect kWindow{100, 50, 960, 540};
constexpr int kViewLeft = 110;

TEST(PointerReadout, ThePositionUnderThePointerInCentimetres)
{
    const struct {
        const char* name;
        double origin;
        int fromViewLeft;  // pixels
        char16_t mark;
        std::u16string text;
    } cases[] = {
        {"inside the view", 100000, 453, u'.', u"106.6 cm"},  // 1065.95 mm
        {"0.25 cm, a binary half, rounds up", 0, 30, u'.', u"0.3 cm"},
        {"left of the view", 0, -6, u'.', u"-0.3 cm"},
        {"comma locale", 0, 30, u',', u"0,3 cm"},
    };
    for (const auto& c : cases) {
        // 453 pixels are 6795 twips, less the 200 of margin 6595, so 65.95 mm past an origin of
        // 1000 mm. The -6 case puts the pointer at x 104, still inside the window's edge at 100,
        // so it has a text.
        const PixelPoint pointer{kViewLeft + c.fromViewLeft, 200};
        EXPECT_EQ(PointerReadout(pointer, kWindow, kViewLeft, kTwipsPerPixel, c.origin, kK,
                                 kLeftMargin, c.mark),
                  c.text)
            << c.name;
    }
}

TEST(PointerReadout, NothingOutsideTheWindowWhoseEdgesAreOutside)
{
    const int right = kWindow.left + kWindow.width;
    const int bottom = kWindow.top + kWindow.height;
    const struct {
        PixelPoint pointer;
        bool shown;
    } cases[] = {
        {{kWindow.left, 200}, false}, {{kWindow.left + 1, 200}, true},
        {{right, 200}, false},        {{right - 1, 200}, true},
        {{300, kWindow.top}, false},  {{300, kWindow.top + 1}, true},
        {{300, bottom}, false},       {{300, bottom - 1}, true},
        {{-5000, -5000}, false},
    };
    for (const auto& c : cases) {
        const std::optional<std::u16string> text =
            PointerReadout(c.pointer, kWindow, kViewLeft, kTwipsPerPixel, 0, kK, kLeftMargin, u'.');
        EXPECT_EQ(text.has_value(), c.shown) << c.pointer.x << "," << c.pointer.y;
    }
}

}  // namespace
}  // namespace nox::window

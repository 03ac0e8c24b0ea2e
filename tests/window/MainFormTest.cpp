/*
 * Checks the main form's geometry, which is designed in twips and shown in pixels. ToPixelRect
 * converts a designed place, ResizeLayout places the controls for a client width, and
 * FittedOptionPlace widens an option button to its caption. The expected figures are written out,
 * so a change to kDesignedPlaces needs new ones here.
 */
#include "window/MainForm.h"

#include <gtest/gtest.h>

namespace nox::window {

// Stands in PixelRect's own namespace, not the unnamed one below, because GoogleTest's comparison
// finds it there through its arguments.
bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// GoogleTest calls this to show a rectangle in a failure, in the same field order as the tables
// below.
void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

// There are 1440 twips to the inch, and 1440 / 96 = 15.
constexpr double kPixelTwips = 15;  // 96 DPI

struct DesignedCase {
    const char* control;
    TwipsRect place;
    PixelRect pixels;
};

TEST(MainForm, DesignedPlacesAtNinetySixDpi)
{
    const MainPlaces& p = kDesignedPlaces;
    const DesignedCase cases[] = {
        {"Option1(0)", p.option1[0], {107, 21, 78, 15}},
        {"Option1(1)", p.option1[1], {200, 21, 78, 15}},
        {"Option1(2)", p.option1[2], {293, 21, 78, 15}},
        {"tbDim0", p.tbDim0, {7, 17, 46, 20}},
        {"Label2", p.label2, {56, 17, 32, 20}},
        {"Label4", p.label4, {371, 17, 53, 20}},
        {"tbDim", p.tbDim, {427, 15, 53, 22}},
        {"Label1", p.label1, {483, 17, 53, 20}},
        {"Label5", p.label5, {546, 18, 200, 20}},
        {"Label6", p.label6, {777, 18, 95, 20}},
        {"tbDim1", p.tbDim1, {875, 17, 46, 20}},
        {"Label3", p.label3, {924, 17, 25, 20}},
        {"ptBox", p.ptBox, {7, 42, 933, 409}},
        {"HScroll", p.hScroll, {7, 462, 934, 22}},
    };
    for (const DesignedCase& c : cases)
        EXPECT_EQ(ToPixelRect(c.place, kPixelTwips), c.pixels) << c.control;
}

// A client width and scale with the places expected for them, in twips. The single view width is
// expected of both the ruler box and the scroll bar, which must stay equal.
struct LayoutCase {
    double clientWidth;
    std::int16_t twipsPerMm;
    double view;  // ptBox and HScroll
    double label4, tbDim, label1, label5, label6, label3, tbDim1;
};

// The lefts follow F/2 (Label4 F/2 - 1545, tbDim F/2 - 700, Label1 F/2 + 95,
// Label5 F/2 + 1090, Label6 F/2 + 4390) and F (Label3 F - 1172, tbDim1 F - 797).
TEST(MainForm, ResizeLayoutFollowsTheClientWidth)
{
    // The view is the room F - 300 cut down to a multiple of two millimetres: 14295 - 300 = 13995,
    // and at 100 twips to the millimetre 69 * 200 = 13800. At 50 it is 139 * 100 = 13900. With no
    // room left it is 0, not negative. The lefts are neither rounded nor held at 0, so in a narrow
    // window they run below zero.
    const LayoutCase cases[] = {
        {14295, 100, 13800, 5602.5, 6447.5, 7242.5, 8237.5, 11537.5, 13123, 13498},
        {10005, 100, 9600, 3457.5, 4302.5, 5097.5, 6092.5, 9392.5, 8833, 9208},
        {12000, 100, 11600, 4455, 5300, 6095, 7090, 10390, 10828, 11203},
        {14295, 50, 13900, 5602.5, 6447.5, 7242.5, 8237.5, 11537.5, 13123, 13498},
        // The room F - 300 is rounded to whole twips, halves to even, before it is cut.
        {499.5, 100, 200, -1295.25, -450.25, 344.75, 1339.75, 4639.75, -672.5, -297.5},
        {498.5, 100, 0, -1295.75, -450.75, 344.25, 1339.25, 4639.25, -673.5, -298.5},
        {0, 100, 0, -1545, -700, 95, 1090, 4390, -1172, -797},
    };
    for (const LayoutCase& c : cases) {
        const ResizedPlaces r = ResizeLayout(c.clientWidth, c.twipsPerMm);
        const double F = c.clientWidth;
        EXPECT_EQ(r.ptBox.width, c.view) << F;
        EXPECT_EQ(r.hScroll.width, c.view) << F;
        EXPECT_EQ(r.label4.left, c.label4) << F;
        EXPECT_EQ(r.tbDim.left, c.tbDim) << F;
        EXPECT_EQ(r.label1.left, c.label1) << F;
        EXPECT_EQ(r.label5.left, c.label5) << F;
        EXPECT_EQ(r.label6.left, c.label6) << F;
        EXPECT_EQ(r.label3.left, c.label3) << F;
        EXPECT_EQ(r.tbDim1.left, c.tbDim1) << F;
    }
}

// What the layout does not set stays as designed, so a shell can place each
// control from its rectangle alone.
TEST(MainForm, ResizeLayoutKeepsTheRestAsDesigned)
{
    const MainPlaces& d = kDesignedPlaces;
    const ResizedPlaces r = ResizeLayout(12000, 100);
    // These controls move sideways, so everything but their left is compared.
    const std::pair<TwipsRect, TwipsRect> moved[] = {
        {r.label4, d.label4}, {r.tbDim, d.tbDim},   {r.label1, d.label1}, {r.label5, d.label5},
        {r.label6, d.label6}, {r.label3, d.label3}, {r.tbDim1, d.tbDim1},
    };
    for (const auto& [now, designed] : moved) {
        EXPECT_EQ(now.top, designed.top);
        EXPECT_EQ(now.width, designed.width);
        EXPECT_EQ(now.height, designed.height);
    }
    // These two change in width and not in place, so here the left is compared and the width is
    // left out.
    for (const auto& [now, designed] :
         {std::pair{r.ptBox, d.ptBox}, std::pair{r.hScroll, d.hScroll}}) {
        EXPECT_EQ(now.left, designed.left);
        EXPECT_EQ(now.top, designed.top);
        EXPECT_EQ(now.height, designed.height);
    }
}

// An option button's index, the width its caption needs, the scale, and the place expected.
struct OptionCase {
    std::size_t option;
    int neededPixels;
    double twipsPerPixel;
    PixelRect place;
};

TEST(MainForm, AnOptionWidensToItsCaptionOnly)
{
    // The wider of designed and needed width wins, and left, top and height stay. At 15 twips the
    // designed 78 pixels hold for captions of 50 and 78, and 96 widens the button. The needed
    // width is in pixels already, so it is compared after the designed one is converted: 1170 / 12
    // = 97.5, which becomes 98 and beats 60.
    const OptionCase cases[] = {
        {0, 50, kPixelTwips, {107, 21, 78, 15}}, {0, 78, kPixelTwips, {107, 21, 78, 15}},
        {0, 96, kPixelTwips, {107, 21, 96, 15}}, {2, 0, kPixelTwips, {293, 21, 78, 15}},
        {2, 60, 12, {367, 26, 98, 19}},  // 120 DPI; 97.5 pixels round to even
    };
    for (const OptionCase& c : cases) {
        EXPECT_EQ(FittedOptionPlace(c.option, c.neededPixels, c.twipsPerPixel), c.place)
            << c.option << " " << c.neededPixels;
    }
}

}  // namespace
}  // namespace nox::window

#include "window/ReadoutBoxPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace nox::window {
namespace {

// The plain rule: from the designed size down a step at a time, the first at
// which the widest read-out fits; the smallest tried when none does.
double FirstFittingPoints(int boxWidthPixels, const std::function<int(double)>& widthAt)
{
    double points = kReadoutBoxPoints;
    for (; points - kReadoutBoxPointsStep > kSmallestReadoutBoxPoints;
         points -= kReadoutBoxPointsStep) {
        if (widthAt(points) + kReadoutBoxMarginPixels <= boxWidthPixels)
            break;
    }
    return points;
}

struct Face {
    const char* name;
    std::function<int(double)> widthAt;
    int mostMeasured;  // sizes measured for one box, the designed one included
};

// Text widths that grow with the size in proportion, by whole steps that the
// size in proportion under- or overestimates, and with a jump that it cannot
// foresee (every size may then be measured, the answer is still right).
const Face kFaces[] = {
    {"in proportion", [](double points) { return static_cast<int>(points * 10); }, 4},
    {"steps of 4 pixels",
     [](double points) { return 4 * static_cast<int>(std::ceil(points * 1.5)); }, 4},
    {"jumps at 8 pt",
     [](double points) { return static_cast<int>(points * 6) + (points < 8 ? 0 : 20); }, 16},
};

TEST(ReadoutBoxPoints, IsTheFirstSizeThatFitsMeasuringAFewSizes)
{
    for (const Face& face : kFaces) {
        for (int width = -2; width <= 120; ++width) {
            int measured = 0;
            const auto counted = [&](double points) {
                ++measured;
                return face.widthAt(points);
            };
            EXPECT_EQ(ReadoutBoxPoints(width, counted), FirstFittingPoints(width, face.widthAt))
                << face.name << ", " << width << " px";
            EXPECT_LE(measured, face.mostMeasured) << face.name << ", " << width << " px";
        }
    }
}

TEST(ReadoutBoxPoints, DesignedSizeWhenItFitsSmallestWhenNothingDoes)
{
    const auto widthAt = [](double points) { return static_cast<int>(points * 10); };
    EXPECT_EQ(ReadoutBoxPoints(97 + kReadoutBoxMarginPixels, widthAt), kReadoutBoxPoints);
    EXPECT_EQ(ReadoutBoxPoints(96 + kReadoutBoxMarginPixels, widthAt), 9.5);
    EXPECT_EQ(ReadoutBoxPoints(0, widthAt), kSmallestReadoutBoxPoints + kReadoutBoxPointsStep);
}

TEST(ReadoutBoxPoints, WidestReadoutIsTheRightEndAtFifteenMetres)
{
    EXPECT_EQ(WidestReadout(u'.'), u"1513.3");
    EXPECT_EQ(WidestReadout(u','), u"1513,3");
}

}  // namespace
}  // namespace nox::window

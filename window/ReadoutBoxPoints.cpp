/*
 * Picks the read-out font size while measuring as few sizes as it can. Sizes are counted in steps
 * down from the designed one, so a higher step is a smaller font, and the search relies on the
 * text not growing wider as the step rises.
 */
#include "window/ReadoutBoxPoints.h"

#include <algorithm>
#include <cmath>

#include "text/OneDecimal.h"

namespace nox::window {

namespace {

// (9.75 - 6) / 0.25 is 15, less 1 to stay above 6: step 14 is 6.25 points.
constexpr int kLastStep =
    static_cast<int>((kReadoutBoxPoints - kSmallestReadoutBoxPoints) / kReadoutBoxPointsStep) - 1;

constexpr double PointsAt(int step) { return kReadoutBoxPoints - step * kReadoutBoxPointsStep; }

}  // namespace

std::u16string WidestReadout(char16_t decimalMark)
{
    return text::OneDecimal(kWidestReadoutCm, decimalMark);
}

double ReadoutBoxPoints(int boxWidthPixels, const std::function<int(double points)>& widestPixelsAt)
{
    const int room = boxWidthPixels - kReadoutBoxMarginPixels;
    const auto fits = [&](int step) { return widestPixelsAt(PointsAt(step)) <= room; };

    const int designedWidth = widestPixelsAt(kReadoutBoxPoints);
    if (designedWidth <= room)
        return kReadoutBoxPoints;
    // With 50 pixels of room for a text 60 wide this gives 8.125 points, 6.5 steps down, rounded
    // up to step 7: 8 points.
    const double proportional = kReadoutBoxPoints * std::max(room, 0) / designedWidth;
    int step = std::clamp(
        static_cast<int>(std::ceil((kReadoutBoxPoints - proportional) / kReadoutBoxPointsStep)), 1,
        kLastStep);
    if (fits(step)) {
        while (step > 1 && fits(step - 1))
            --step;
    } else {
        while (step < kLastStep && !fits(step + 1))
            ++step;
        // The loop stops one step before the size that fits, or at the last step, which is then
        // used whether it fits or not.
        step = std::min(step + 1, kLastStep);
    }
    return PointsAt(step);
}

}  // namespace nox::window

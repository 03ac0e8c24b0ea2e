/*
 * Computes the controls' places from the designed ones and the client width alone, without
 * touching a control. Each call starts again from kDesignedPlaces, so repeated resizing adds up no
 * rounding errors.
 */
#include "window/MainForm.h"

#include <algorithm>
#include <cmath>

namespace nox::window {

namespace {

// The Resize layout's distances, in twips.
constexpr double kViewSideTwips = 300;
constexpr double kDimLeftOfCentreTwips = 700;
constexpr double kInputCaptionGapTwips = 50;
constexpr double kLinkLeftOfCentreTwips = 500;
constexpr double kFontLinkLeftOfCentreTwips = 200;
constexpr double kRightReadoutMarginTwips = 100;

TwipsRect MovedTo(TwipsRect place, double left)
{
    place.left = left;
    return place;
}

TwipsRect StretchedTo(TwipsRect place, double width)
{
    place.width = width;
    return place;
}

}  // namespace

ResizedPlaces ResizeLayout(double clientWidthTwips, std::int16_t twipsPerMm)
{
    const MainPlaces& designed = kDesignedPlaces;
    const double F = clientWidthTwips;
    // At 57 twips a millimetre this is 114; a client 14295 wide leaves 13995, which holds 122
    // whole pairs, so the view is 13908 wide.
    const long long twoMm = std::int16_t(2 * twipsPerMm);
    const long long roomTwips = static_cast<long long>(std::nearbyint(F - kViewSideTwips));
    const double viewWidth = std::max(0.0, double(twoMm * (roomTwips / twoMm)));

    const double dimLeft = F / 2 - kDimLeftOfCentreTwips;
    // The box's left edge plus its width, so the unit label starts right where the box ends.
    const double unitLeft = F / 2 + designed.tbDim.width - kDimLeftOfCentreTwips;
    // The offsets differ by 200 twips, which is the gap between the unit label and this link; the
    // next link follows after 300 in the same way.
    const double authorLinkLeft =
        F / 2 + designed.tbDim.width + designed.label1.width - kLinkLeftOfCentreTwips;
    const double fontLinkLeft = F / 2 + designed.tbDim.width + designed.label1.width
                                + designed.label5.width - kFontLinkLeftOfCentreTwips;
    // The read-out ends 100 twips before the client's right edge, and label3 ends where the
    // read-out begins.
    const double rightReadoutLeft = F - kRightReadoutMarginTwips - designed.tbDim1.width;
    // Designated initialisers must follow the order in which ResizedPlaces declares its fields.
    return {
        .ptBox = StretchedTo(designed.ptBox, viewWidth),
        .hScroll = StretchedTo(designed.hScroll, viewWidth),
        .label4 = MovedTo(designed.label4, dimLeft - designed.label4.width - kInputCaptionGapTwips),
        .tbDim = MovedTo(designed.tbDim, dimLeft),
        .label1 = MovedTo(designed.label1, unitLeft),
        .label5 = MovedTo(designed.label5, authorLinkLeft),
        .label6 = MovedTo(designed.label6, fontLinkLeft),
        .label3 = MovedTo(designed.label3, rightReadoutLeft - designed.label3.width),
        .tbDim1 = MovedTo(designed.tbDim1, rightReadoutLeft),
    };
}

PixelRect FittedOptionPlace(std::size_t option, int neededPixels, double twipsPerPixel)
{
    // at() throws std::out_of_range for an option beyond the third.
    PixelRect place = ToPixelRect(kDesignedPlaces.option1.at(option), twipsPerPixel);
    place.width = std::max(place.width, neededPixels);
    return place;
}

}  // namespace nox::window

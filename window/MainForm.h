// The main window's controls at their designed places, in twips, and the
// layout that follows the width of its client area. Both shells place their
// controls from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "window/Twips.h"

namespace nox::window {

// The client area as designed; the status bar takes its bottom strip.
inline constexpr double kClientWidthTwips = 14295;
inline constexpr double kClientHeightTwips = 7740;
inline constexpr double kStatusBarHeightTwips = 330;
inline constexpr double kPointerPanelMinWidthTwips = 2000;  // the status bar's second panel

inline constexpr int kHScrollMax = 15000;  // the scroll bar's range from 0: one step a millimetre
inline constexpr int kHScrollPageStep = 10;

// The main window's timers: Timer runs the drag step and the read-out, Timer1
// the link's blink.
inline constexpr int kIdleIntervalMs = 40;  // Timer, no drag in progress
inline constexpr int kDragIntervalMs = 1;   // Timer while dragging
inline constexpr int kBlinkIntervalMs = 1000;

// The view's texts, the same size in every script so that the layout stays
// put, and the marker reading in the status bar, a little off the window's edge.
inline constexpr double kViewPoints = 7.5;
inline constexpr double kReadingPoints = 8.25;
inline constexpr int kReadingLeftMarginPixels = 4;

// "MS Sans Serif" as designed: the unit and input labels, and the two links
// (bold, underlined, blue).
inline constexpr double kLabelPoints = 9.75;
inline constexpr double kLinkPoints = 8.25;

// The controls that have a place of their own; the status bar docks at the bottom.
struct MainPlaces {
    std::array<TwipsRect, 3> option1;
    TwipsRect tbDim0, label2, label4, tbDim, label1, label5, label6, tbDim1, label3, ptBox, hScroll;
};

inline constexpr MainPlaces kDesignedPlaces{
    .option1 = {{{1600, 315, 1170, 225}, {3000, 315, 1170, 225}, {4400, 315, 1170, 225}}},
    .tbDim0 = {105, 250, 697, 300},
    .label2 = {840, 255, 480, 300},
    .label4 = {5565, 255, 795, 300},
    .tbDim = {6405, 225, 795, 330},
    .label1 = {7245, 250, 795, 300},
    .label5 = {8190, 270, 3000, 300},
    .label6 = {11655, 270, 1425, 300},
    .tbDim1 = {13125, 250, 697, 300},
    .label3 = {13860, 250, 375, 300},
    .ptBox = {100, 630, 14000, 6135},
    .hScroll = {100, 6930, 14010, 330},
};

// The controls that the Resize layout moves or stretches, at their new places;
// their tops and heights, and the widths of those that only move, stay as designed.
struct ResizedPlaces {
    TwipsRect ptBox, hScroll, label4, tbDim, label1, label5, label6, label3, tbDim1;
};

// The view and the scroll bar take the client width less 300 twips, cut to a
// whole number of 2 mm (twipsPerMm doubled in 16 bits); the dimension box
// with its captions and the links follow the centre, the right read-out and
// its unit the right edge. A view narrower than nothing is nothing wide.
ResizedPlaces ResizeLayout(double clientWidthTwips, std::int16_t twipsPerMm);

// The sans face that stands in for the designed one is wider: option button
// `option` at its designed place, widened to neededPixels when its caption
// needs more than the designed width.
PixelRect FittedOptionPlace(std::size_t option, int neededPixels, double twipsPerPixel);

}  // namespace nox::window

// The designed places of the two dialogs' controls, in twips of the client
// area (the main window's places are the layer's).
#pragma once

#include <array>

#include "window/DrawingSurface.h"
#include "window/Twips.h"

namespace nox::win32 {

// A line of a dialog's face, with its pen width in pixels.
struct TwipsLine {
    double x1, y1, x2, y2;
    window::Bgr colour;
    int widthPixels;
};

inline constexpr double kAboutFormWidth = 5730;
inline constexpr double kAboutFormHeight = 3150;
inline constexpr window::TwipsRect kAboutIconPlace{240, 240, 780, 780};
inline constexpr window::TwipsRect kAboutTitlePlace{1050, 240, 3885, 480};
inline constexpr window::TwipsRect kAboutVersionPlace{1050, 780, 3885, 225};
inline constexpr window::TwipsRect kAboutDescriptionPlace{1050, 1125, 3885, 1170};
inline constexpr window::TwipsRect kAboutDisclaimerPlace{255, 2625, 3870, 405};
inline constexpr window::TwipsRect kAboutOkPlace{4245, 2625, 1260, 345};
// The etched separator: a white line under a grey one.
inline constexpr std::array<TwipsLine, 2> kAboutSeparator{{
    {105, 2460, 5654, 2460, window::kWhite, 2},
    {90, 2445, 5654, 2445, 0x808080, 1},
}};

inline constexpr window::TwipsRect kTipFormPlace{2370, 2400, 5415, 4260};
inline constexpr window::TwipsRect kTipPicture1Place{120, 120, 3735, 3660};
inline constexpr window::TwipsRect kTipLabel1Place{540, 180, 2655, 255};  // inside Picture1
inline constexpr window::TwipsRect kTipTextPlace{180, 630, 3255, 2895};   // inside Picture1
inline constexpr window::TwipsRect kTipOkPlace{4080, 120, 1215, 375};
inline constexpr window::TwipsRect kTipNextTipPlace{4080, 600, 1215, 375};
inline constexpr window::TwipsRect kTipStartupCheckPlace{120, 3885, 2055, 315};

}  // namespace nox::win32

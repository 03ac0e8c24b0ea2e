// The tip window's controls at their designed places, in twips, and its
// fixed texts; both shells make the window from here.
#pragma once

#include <string_view>

#include "window/Twips.h"

namespace nox::window {

inline constexpr TwipsRect kTipFormPlace{2370, 2400, 5415, 4260};
inline constexpr TwipsRect kTipPicture1Place{120, 120, 3735, 3660};
// Label1 and lblTipText stand inside Picture1.
inline constexpr TwipsRect kTipLabel1Place{540, 180, 2655, 255};
inline constexpr TwipsRect kTipTextPlace{180, 630, 3255, 2895};
inline constexpr TwipsRect kTipOkPlace{4080, 120, 1215, 375};
inline constexpr TwipsRect kTipNextPlace{4080, 600, 1215, 375};
inline constexpr TwipsRect kTipStartupCheckPlace{120, 3885, 2055, 315};

inline constexpr int kTipIconPixels = 32;
inline constexpr double kTipLabelPoints = 8.0;

inline constexpr std::u16string_view kTipCaption = u"Thông tin";
inline constexpr std::u16string_view kTipHeading = u"Did you know...";
inline constexpr std::u16string_view kTipOk = u"OK";
inline constexpr std::u16string_view kTipNext = u"&Next Tip";
inline constexpr std::u16string_view kTipStartupCheck = u"&Show Tips at Startup";

}  // namespace nox::window

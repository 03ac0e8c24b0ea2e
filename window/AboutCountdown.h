// The About dialog's behaviour: its texts, computed once per load, and the
// ten-second countdown that ends by opening the author's page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/DrawingSurface.h"
#include "ruler/Script.h"

namespace nox::window {

struct AboutTexts {
    std::u16string caption;  // "About " and the main window's caption
    std::u16string version;  // no accents
    std::u16string title;    // the main window's caption and the author line
    ruler::ScriptIndex titleScript = ruler::kNoAccents;  // the script the caption came in
    std::u16string description;                          // TCVN3
};

// mainCaption is the main window's caption at this moment; the ruler lengths
// are written in their shortest form with the given decimal mark.
AboutTexts AboutLoadTexts(std::u16string_view mainCaption, char16_t decimalMark);

// The announcement line (TCVN3) and its colour, from the load to the last tick.
class AboutCountdown {
public:
    static constexpr int kIntervalMs = 1000;

    AboutCountdown();

    // One tick of the dialog's timer, intervalMs after the last one. True when
    // this tick ends the count: the page opens and the dialog unloads.
    bool Tick(int intervalMs);

    const std::u16string& Announcement() const { return announcement; }
    drawing::Bgr AnnouncementColour() const { return colour; }

private:
    std::int32_t redirectElapsed = 0;  // milliseconds the countdown has run
    std::u16string announcement;
    drawing::Bgr colour = drawing::kRed;
};

}  // namespace nox::window

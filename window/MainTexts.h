// Every text of the main window: what it shows, and what it gives a screen
// reader, in each script. A script switch sets them all from one call.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::window {

// Set once, when the window is made: the menu, and what the read-out boxes
// and the status bar's second panel show before the first draw and read-out.
inline constexpr std::u16string_view kAboutMenu = u"&About";
inline constexpr std::u16string_view kExitMenu = u"&Exit";
inline constexpr std::u16string_view kInitialReadout = u"0";
inline constexpr std::u16string_view kInitialPointerReadout = u"Informations";

// Set at the load and at every script switch.
struct MainTexts {
    // Shown. Only the window caption and the first option change with the script.
    std::u16string caption;
    std::array<std::u16string, 3> option1;
    std::u16string unit;        // Label1, Label2, Label3
    std::u16string input;       // Label4, the dimension box's caption
    std::u16string authorLink;  // Label5
    std::u16string fontLink;    // Label6

    // Accessible names, plain Unicode in every script.
    std::u16string captionName;
    std::array<std::u16string, 3> option1Names;
    std::u16string tbDim0Name, tbDimName, tbDim1Name;
    std::u16string authorLinkName, fontLinkName;
    std::u16string ptBoxName, hScrollName;
    std::u16string markerReadingName, pointerReadoutName;  // the status bar's two panels
};

// The texts in a script from 0 to 2; the caption and the first option are
// empty for any other, as a three-form text has no such form.
MainTexts MainTextsIn(ruler::ScriptIndex script);

}  // namespace nox::window

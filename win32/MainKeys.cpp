// MainWindow: the stepping keys, taken while the window is active whatever
// control has the focus: Up/Down by a millimetre, Shift+Up/Shift+Down by a
// centimetre, Page Down/Page Up to the next/previous whole millimetre good on
// all three rulers (window/KeySteps.h). The keys it takes reach no control.
#include <optional>

#include "win32/MainWindow.h"
#include "window/KeySteps.h"
#include "window/MainForm.h"

namespace nox::win32 {

namespace {

bool IsDown(int key) { return GetKeyState(key) < 0; }

std::optional<window::KeyStep> StepOf(WPARAM key)
{
    using window::KeyStride;
    if (IsDown(VK_CONTROL) || IsDown(VK_MENU) || IsDown(VK_LWIN) || IsDown(VK_RWIN))
        return std::nullopt;
    const bool shift = IsDown(VK_SHIFT);
    const KeyStride arrowStride = shift ? KeyStride::Centimetre : KeyStride::Millimetre;
    switch (key) {
    case VK_UP:
        return window::KeyStep{arrowStride, +1};
    case VK_DOWN:
        return window::KeyStep{arrowStride, -1};
    case VK_NEXT:
        return shift ? std::nullopt : std::optional(window::KeyStep{KeyStride::GoodOnAll, +1});
    case VK_PRIOR:
        return shift ? std::nullopt : std::optional(window::KeyStep{KeyStride::GoodOnAll, -1});
    default:
        return std::nullopt;
    }
}

}  // namespace

bool MainWindow::StepMarker(WPARAM key)
{
    const std::optional<window::KeyStep> step = StepOf(key);
    if (!step)
        return false;
    const std::optional<int> value =
        window::KeyStepScrollValue(*step, shownMarkerMm, view.viewOrigin, view.twipsPerMm,
                                   window::kHScrollMax, readingMarginMm);
    // The scroll bar's change handler redraws only when the value changes, so
    // a key at an end does nothing.
    if (value)
        SetScrollValue(*value);
    return true;
}

}  // namespace nox::win32

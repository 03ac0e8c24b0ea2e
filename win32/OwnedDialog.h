// A dialog that another window owns, made once and shown and hidden again:
// centred on its owner when shown, the owner active again when it hides, and
// Tab, Enter and Esc as in a dialog while it is shown.
#pragma once

#include <windows.h>

#include "win32/WindowBase.h"

namespace nox::win32 {

class OwnedDialog : public WindowBase {
public:
    bool Shown() const { return IsWindowVisible(hwnd) != FALSE; }

    // Tab, Enter and Esc, as in a dialog.
    bool PreviewMessage(MSG& message);

protected:
    explicit OwnedDialog(HWND owner) : ownerWindow(owner) {}

    // Centred on the owner and shown, with edit's text focused and selected
    // for typing over.
    void ShowCentred(HWND edit);
    // Hidden; the owner is the active window again.
    void HideToOwner();

    HWND ownerWindow;
};

}  // namespace nox::win32

/*
 * Shows and hides one lasting window beside its owner; while it is hidden, PreviewMessage returns
 * false and leaves the message to the caller.
 */
#include "win32/OwnedDialog.h"

#include "win32/WindowPlace.h"

namespace nox::win32 {

bool OwnedDialog::PreviewMessage(MSG& message)
{
    return Shown() && IsDialogMessageW(hwnd, &message);
}

void OwnedDialog::ShowCentred(HWND edit)
{
    CentreOn(hwnd, ownerWindow);
    ShowWindow(hwnd, SW_SHOW);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void OwnedDialog::HideToOwner()
{
    ShowWindow(hwnd, SW_HIDE);
    SetActiveWindow(ownerWindow);
}

}  // namespace nox::win32

/*
 * Computes a window's outer size from its current styles and a dpi, and places one window over the
 * middle of another. FitToClient keeps the position and CentreOn keeps the size, so fitting comes
 * before centring.
 */
#include "win32/WindowPlace.h"

namespace nox::win32 {

SIZE FrameSizeFor(HWND window, int clientWidth, int clientHeight, UINT dpi)
{
    RECT frame{0, 0, clientWidth, clientHeight};
    // The frame grows outwards from the client area, so left and top turn negative. FALSE leaves
    // no room for a menu bar.
    AdjustWindowRectExForDpi(&frame, GetWindowLongW(window, GWL_STYLE), FALSE,
                             GetWindowLongW(window, GWL_EXSTYLE), dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void FitToClient(HWND window, int clientWidth, int clientHeight, UINT dpi)
{
    const SIZE size = FrameSizeFor(window, clientWidth, clientHeight, dpi);
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CentreOn(HWND window, HWND owner, UINT flags)
{
    RECT around{};
    RECT own{};
    GetWindowRect(owner, &around);
    GetWindowRect(window, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // An owner from 100 to 900 and a width of 300 give (1000 - 300) / 2 = 350.
    SetWindowPos(window, nullptr, (around.left + around.right - width) / 2,
                 (around.top + around.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | flags);
}

}  // namespace nox::win32

// The DPI that a window's pixels are laid out at: the screen it is on, for a
// per-monitor aware program.
#pragma once

#include <windows.h>

namespace nox::win32 {

inline constexpr int kStandardDpi = 96;

inline UINT WindowDpi(HWND window)
{
    const UINT dpi = GetDpiForWindow(window);
    return dpi != 0 ? dpi : kStandardDpi;
}

// A length laid out in pixels at 96 DPI, in pixels at dpi.
inline int ScaledToDpi(int pixels96, UINT dpi)
{
    return MulDiv(pixels96, static_cast<int>(dpi), kStandardDpi);
}

}  // namespace nox::win32

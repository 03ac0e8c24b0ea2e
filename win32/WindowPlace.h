// A top-level window's size from the client area its layout wants, and its
// place centred on the window that owns it.
#pragma once

#include <windows.h>

namespace nox::win32 {

// The outer size of window for a client area of clientWidth by clientHeight
// pixels, with the window's own frame at dpi.
SIZE FrameSizeFor(HWND window, int clientWidth, int clientHeight, UINT dpi);

// Resizes window to its frame around that client area, where it stands.
void FitToClient(HWND window, int clientWidth, int clientHeight, UINT dpi);

// Moves window, at its size, to the centre of owner; flags are SetWindowPos'
// further ones.
void CentreOn(HWND window, HWND owner, UINT flags = 0);

}  // namespace nox::win32

// The controls inside nox.exe's windows: made with no place (the window's
// layout places them), and given their font and caption in the shown script.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace nox::win32 {

// A visible child control of parent, id its WM_COMMAND identifier.
HWND MakeControl(HWND parent, HINSTANCE instance, const wchar_t* className, DWORD style, int id = 0,
                 DWORD extendedStyle = 0);

// A one-line caption, its text centred in its height; & is no mnemonic.
HWND MakeCaption(HWND parent, HINSTANCE instance);

// The control takes font without drawing; the caller draws when all are set.
void SetControlFont(HWND control, HFONT font);

// The font and the text together, for a text in a script's own font; the
// control is drawn again, as a new font does not draw it.
void SetCaption(HWND control, HFONT font, const std::u16string& text);

// A combo box's items are texts of its own, not its font's: they are made
// again, in font, and the chosen one stays chosen.
void RefillComboBox(HWND box, HFONT font, const std::vector<std::u16string>& items);

}  // namespace nox::win32

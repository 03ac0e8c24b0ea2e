/*
 * Wraps the window calls that create child controls and give them font and text. The controls
 * borrow the fonts they are given, so the caller keeps each font alive while a control uses it.
 */
#include "win32/ChildControls.h"

#include <commctrl.h>

#include "win32/WideText.h"

namespace nox::win32 {

HWND MakeControl(HWND parent, HINSTANCE instance, const wchar_t* className, DWORD style, int id,
                 DWORD extendedStyle)
{
    return CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
}

HWND MakeCaption(HWND parent, HINSTANCE instance)
{
    return MakeControl(parent, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE);
}

void SetControlFont(HWND control, HFONT font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void SetCaption(HWND control, HFONT font, const std::u16string& text)
{
    SetControlFont(control, font);
    SetWindowTextU16(control, text);
    InvalidateRect(control, nullptr, TRUE);
}

void RefillComboBox(HWND box, HFONT font, const std::vector<std::u16string>& items)
{
    // Read first, because resetting the content drops the choice. It is an index, so the new items
    // must keep the old order; with nothing chosen it is -1, which CB_SETCURSEL takes as no
    // selection.
    const LRESULT current = SendMessageW(box, CB_GETCURSEL, 0, 0);
    SetControlFont(box, font);
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    for (const std::u16string& item : items)
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
    SendMessageW(box, CB_SETCURSEL, current, 0);
}

}  // namespace nox::win32

// What every window of nox.exe shares: its window procedure hands each
// message to the object that created the window, until the window is gone.
#pragma once

#include <windows.h>

namespace nox::win32 {

// True for the window itself and for any control inside it.
inline bool IsWithin(HWND control, HWND window)
{
    return control != nullptr && window != nullptr
           && (control == window || IsChild(window, control));
}

class WindowBase {
public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    HWND Handle() const { return hwnd; }

protected:
    WindowBase() = default;
    // Destroys the window if it is still there.
    virtual ~WindowBase();

    // Registers the class once per process; lpfnWndProc is filled in here.
    static void RegisterWindowClass(HINSTANCE instance, WNDCLASSEXW windowClass);
    // The window's messages reach OnMessage from WM_NCCREATE on. Without a
    // frame, the system places it.
    void CreateOwnWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* title,
                         DWORD style, DWORD extendedStyle, HWND parent, HMENU menu = nullptr,
                         const RECT* frame = nullptr);
    // A dialog's window: the dialog colours, a fixed frame with a close box,
    // Tab moving into its controls; owned by owner when there is one.
    void CreateDialogWindow(HINSTANCE instance, const wchar_t* className, HWND owner,
                            DWORD moreExtendedStyle = 0);
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace nox::win32

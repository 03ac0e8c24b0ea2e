/*
 * Ties a system window to the C++ object that made it. The object passes itself to
 * CreateWindowExW, and Procedure stores that pointer in the window's user data at WM_NCCREATE,
 * then uses it to route later messages to the virtual OnMessage. At WM_NCDESTROY both links are
 * cut, so a null hwnd means there is no window. A class has to be registered before
 * CreateOwnWindow can use it; CreateDialogWindow does both.
 */
#include "win32/WindowBase.h"

namespace nox::win32 {

WindowBase::~WindowBase()
{
    if (hwnd != nullptr) {
        // No message may reach a half-destroyed object.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // The messages sent during this call find no owner and go to DefWindowProcW, so OnMessage
        // sees no WM_DESTROY on this path.
        DestroyWindow(hwnd);
    }
}

void WindowBase::RegisterWindowClass(HINSTANCE instance, WNDCLASSEXW windowClass)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A later window of the same class keeps the first registration, whatever its own windowClass
    // holds.
    if (GetClassInfoExW(instance, windowClass.lpszClassName, &existing))
        return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowBase::Procedure;
    windowClass.hInstance = instance;
    RegisterClassExW(&windowClass);
}

void WindowBase::CreateOwnWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* title,
                                 DWORD style, DWORD extendedStyle, HWND parent, HMENU menu,
                                 const RECT* frame)
{
    if (frame == nullptr) {
        // The returned handle is not needed: Procedure has set hwnd before WM_CREATE arrives, so
        // OnMessage can use it while this call is still running.
        CreateWindowExW(extendedStyle, className, title, style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, parent, menu, instance, this);
        return;
    }
    CreateWindowExW(extendedStyle, className, title, style, frame->left, frame->top,
                    frame->right - frame->left, frame->bottom - frame->top, parent, menu, instance,
                    this);
}

void WindowBase::CreateDialogWindow(HINSTANCE instance, const wchar_t* className, HWND owner,
                                    DWORD moreExtendedStyle)
{
    WNDCLASSEXW dialogClass{};
    dialogClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    dialogClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    dialogClass.lpszClassName = className;
    RegisterWindowClass(instance, dialogClass);
    // Without WS_VISIBLE the dialog starts hidden. A popup takes CW_USEDEFAULT as zero, so its
    // size and place have to be set afterwards.
    CreateOwnWindow(instance, className, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                    WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | moreExtendedStyle, owner);
}

LRESULT WindowBase::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner =
            static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->hwnd = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Covers messages sent before WM_NCCREATE and those after the link was cut.
    if (owner == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // The last message a window gets; it is not passed to OnMessage.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->hwnd = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return owner->OnMessage(message, wParam, lParam);
}

}  // namespace nox::win32

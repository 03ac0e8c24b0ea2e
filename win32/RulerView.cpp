#include "win32/RulerView.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxRulerView";

void RegisterViewClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, kClassName, &windowClass))
        return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // No background brush: the bitmap covers the whole window.
    RegisterClassExW(&windowClass);
}

bool AnyButtonDown(WPARAM keys)
{
    return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
}

}  // namespace

RulerView::RulerView(HINSTANCE instance, HWND parent, Listener& listener) : listener_(listener)
{
    RegisterViewClass(instance, &RulerView::Procedure);
    CreateWindowExW(0, kClassName, L"Ruler view", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                    parent, nullptr, instance, this);
}

GdiSurface& RulerView::Surface()
{
    RECT client{};
    GetClientRect(window_, &client);
    surface_.Resize(client.right - client.left, client.bottom - client.top);
    return surface_;
}

void RulerView::Invalidate() { InvalidateRect(window_, nullptr, FALSE); }

void RulerView::Repaint()
{
    Invalidate();
    UpdateWindow(window_);
}

void RulerView::SetDragCursor(bool dragging)
{
    dragCursor_ = dragging;
    // Shown at once, not at the pointer's next move.
    POINT pointer{};
    GetCursorPos(&pointer);
    if (WindowFromPoint(pointer) == window_ || GetCapture() == window_)
        SetCursor(LoadCursorW(nullptr, dragging ? IDC_SIZEALL : IDC_ARROW));
}

LRESULT CALLBACK RulerView::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* view =
            static_cast<RulerView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        view->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<RulerView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return view != nullptr ? view->OnMessage(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT RulerView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        // Taking the focus confirms a dimension being typed before the press acts.
        SetFocus(window_);
        SetCapture(window_);
        listener_.PressOnView();
        return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        if (!AnyButtonDown(wParam) && GetCapture() == window_)
            ReleaseCapture();
        listener_.ReleaseOnView();
        return message == WM_XBUTTONUP ? TRUE : 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, dragCursor_ ? IDC_SIZEALL : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_NCDESTROY: {
        HWND window = window_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void RulerView::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    const RECT& area = paint.rcPaint;
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, surface_.Dc(),
           area.left, area.top, SRCCOPY);
    EndPaint(window_, &paint);
}

}  // namespace nox::win32

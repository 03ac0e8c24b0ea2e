#include "win32/RulerView.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxRulerView";

bool AnyButtonDown(WPARAM keys)
{
    return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
}

}  // namespace

RulerView::RulerView(HINSTANCE instance, HWND parent, Listener& listener, const std::wstring& name)
    : listener(listener)
{
    WNDCLASSEXW viewClass{};
    viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    viewClass.lpszClassName = kClassName;
    // No background brush: the bitmap covers the whole window.
    RegisterWindowClass(instance, viewClass);
    // Named, for a screen reader, as it shows no text of its own. No Tab stop:
    // it takes the focus only from a press, and the stepping keys that move it
    // work from any control.
    CreateOwnWindow(instance, kClassName, name.c_str(), WS_CHILD | WS_VISIBLE, 0, parent);
}

GdiSurface& RulerView::Surface()
{
    RECT client{};
    GetClientRect(hwnd, &client);
    surface.Resize(client.right - client.left, client.bottom - client.top);
    return surface;
}

void RulerView::Invalidate() { InvalidateRect(hwnd, nullptr, FALSE); }

void RulerView::Repaint()
{
    Invalidate();
    // Sends WM_PAINT now instead of when the queue runs empty, so the picture keeps up during a
    // stream of messages.
    UpdateWindow(hwnd);
}

void RulerView::SetDragCursor(bool dragging)
{
    dragCursor = dragging;
    // Shown at once, not at the pointer's next move.
    POINT pointer{};
    GetCursorPos(&pointer);
    // With the capture held, the cursor is changed even when the pointer has left the view;
    // otherwise another window's cursor is left alone.
    if (WindowFromPoint(pointer) == hwnd || GetCapture() == hwnd)
        SetCursor(LoadCursorW(nullptr, dragging ? IDC_SIZEALL : IDC_ARROW));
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
        SetFocus(hwnd);
        SetCapture(hwnd);
        listener.PressOnView();
        return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        // wParam holds the buttons still down: with left and right pressed, releasing left keeps
        // the capture until right is up too. The listener is told of both releases.
        if (!AnyButtonDown(wParam) && GetCapture() == hwnd)
            ReleaseCapture();
        listener.ReleaseOnView();
        return message == WM_XBUTTONUP ? TRUE : 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, dragCursor ? IDC_SIZEALL : IDC_ARROW));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

void RulerView::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    const RECT& area = paint.rcPaint;
    // Bitmap and client area share one origin, so the invalid rectangle serves as source and
    // target alike.
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, surface.Dc(),
           area.left, area.top, SRCCOPY);
    EndPaint(hwnd, &paint);
}

}  // namespace nox::win32

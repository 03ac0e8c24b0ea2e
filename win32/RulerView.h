// The ruler view (ptBox): a child window that shows the retained drawing of
// its GDI surface. The main window draws into Surface() and asks for a
// repaint; painting only copies the bitmap, so uncovering the window never
// redraws the rulers. A press takes the focus and captures the pointer, so
// the release arrives wherever the pointer is then.
#pragma once

#include <windows.h>

#include <string>

#include "win32/GdiSurface.h"
#include "win32/WindowBase.h"

namespace nox::win32 {

class RulerView final : public WindowBase {
public:
    struct Listener {
        virtual void PressOnView() = 0;
        virtual void ReleaseOnView() = 0;

    protected:
        ~Listener() = default;
    };

    RulerView(HINSTANCE instance, HWND parent, Listener& listener, const std::wstring& name);

    // The surface at the window's current size.
    GdiSurface& Surface();
    // Shown at the next paint; Repaint() paints at once.
    void Invalidate();
    void Repaint();
    // The four-way arrow while dragging, the default arrow otherwise.
    void SetDragCursor(bool dragging);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint();

    Listener& listener;
    GdiSurface surface;
    bool dragCursor = false;
};

}  // namespace nox::win32

// Prints where a running program's windows are, as the program placed them:
// the client size of the top-level window of the given title, then each child
// window's class and rectangle in that client area, in pixels, one a line.
// The high-DPI scenario compares these at two DPIs.
// Usage: window_places.exe TITLE   (exit 1 when no such window)
#include <windows.h>

#include <cstdio>

namespace {

HWND gMain;

BOOL CALLBACK PrintChild(HWND child, LPARAM)
{
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, gMain, reinterpret_cast<POINT*>(&r), 2);
    std::printf("%s %ld %ld %ld %ld\n", className, r.left, r.top, r.right - r.left,
                r.bottom - r.top);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    // Aware itself, so that the rectangles are the program's own pixels.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc != 2 || (gMain = FindWindowA(nullptr, argv[1])) == nullptr)
        return 1;
    RECT client;
    GetClientRect(gMain, &client);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    EnumChildWindows(gMain, PrintChild, 0);
    return 0;
}

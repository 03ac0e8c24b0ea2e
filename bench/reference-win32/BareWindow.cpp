// The reference for nox.exe's start-up under Wine: a bare Win32 window of the
// main window's size that shows one short label ("Nox"), the least that any
// window showing text does. It closes as any window does (its close box, or
// the report's close request after the first frame).
#include <windows.h>

namespace {

// The main window's designed size, 14295 x 7740 twips, at 15 twips per pixel.
constexpr int kWidthPixels = 953;
constexpr int kHeightPixels = 516;
constexpr int kLabelWidthPixels = 40;
constexpr int kLabelHeightPixels = 20;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"NoxReferenceWindow";
    RegisterClassW(&windowClass);

    HWND window = CreateWindowW(windowClass.lpszClassName, L"Nox reference window",
                                WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, kWidthPixels,
                                kHeightPixels, nullptr, nullptr, instance, nullptr);
    HWND label = CreateWindowW(L"STATIC", L"Nox", WS_CHILD | WS_VISIBLE, 0, 0, kLabelWidthPixels,
                               kLabelHeightPixels, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

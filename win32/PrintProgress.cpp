/*
 * Keeps a Cancel box responsive while a document prints on the same thread. The constructor
 * disables the thread's other windows and hooks Abort into the printer's device context; the
 * destructor enables those windows again. Step and Abort both empty the message queue through
 * HandleMessages, during which a press of Cancel or a close sets the cancelled flag. Both then
 * report that flag, so the printing side can stop.
 */
#include "win32/PrintProgress.h"

#include <commctrl.h>

#include "win32/ChildControls.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/WideText.h"
#include "win32/WindowPlace.h"
#include "window/AccessibleText.h"
#include "window/PageProgress.h"
#include "window/PageTexts.h"
#include "window/SheetTexts.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxPrintProgress";
constexpr double kPoints = 9;
// Pixels at 96 DPI.
constexpr int kMargin = 12;
constexpr int kTextWidth = 320;
constexpr int kRowHeight = 24;
constexpr int kButtonWidth = 90;

// The one box of the document being printed, for its abort procedure.
PrintProgress* current = nullptr;

// Lists only windows that were visible and enabled, because the destructor enables whatever is
// listed: a window disabled before printing must stay so.
BOOL CALLBACK DisableWindow(HWND window, LPARAM disabled)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
    }
    return TRUE;
}

}  // namespace

PrintProgress::PrintProgress(HWND owner, HDC printer, ruler::ScriptIndex script)
    : started(GetTickCount64())
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Whatever the user does in another window meanwhile would come back
    // into the printing: a window closed, a sheet changed.
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabled));
    CreateDialogWindow(instance, kClassName, owner);
    // A title bar keeps the system font.
    SetWindowTextU16(hwnd, window::AccessibleText(window::PageTextsIn(script).making, script));
    const UINT dpi = WindowDpi(hwnd);
    const auto px = [dpi](int pixels96) { return ScaledToDpi(pixels96, dpi); };
    font = ScriptFont(script, kPoints, dpi);
    label = MakeCaption(hwnd, instance);
    SetControlFont(label, font.get());
    cancelButton = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, IDCANCEL);
    SetCaption(cancelButton, font.get(), window::SheetTextsIn(script).cancel);
    // At 96 DPI the button spans x 242 to 332 from y 48, and the client area is 344 by 84.
    MoveWindow(label, px(kMargin), px(kMargin), px(kTextWidth), px(kRowHeight), FALSE);
    const int right = px(kMargin + kTextWidth);
    const int buttonTop = px(2 * kMargin + kRowHeight);
    MoveWindow(cancelButton, right - px(kButtonWidth), buttonTop, px(kButtonWidth), px(kRowHeight),
               FALSE);
    FitToClient(hwnd, right + px(kMargin), buttonTop + px(kRowHeight + kMargin), dpi);
    CentreOn(hwnd, owner, SWP_NOACTIVATE);
    // Set before the abort procedure, which gets no pointer to the box and finds it here.
    current = this;
    SetAbortProc(printer, Abort);
}

PrintProgress::~PrintProgress()
{
    current = nullptr;
    // Enabled before the box goes, so that the owner is the active window again.
    for (HWND window : disabled)
        EnableWindow(window, TRUE);
}

bool PrintProgress::Step(const std::u16string& text)
{
    if (WindowText(label) != text)
        SetWindowTextU16(label, text);
    // Tested only in a Step, so a short job never shows the box.
    if (!IsWindowVisible(hwnd) && GetTickCount64() - started >= window::kPageProgressShownAfterMs) {
        ShowWindow(hwnd, SW_SHOW);
        SetFocus(cancelButton);
    }
    HandleMessages();
    return !cancelled;
}

void PrintProgress::HandleMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessageW has removed WM_QUIT. It is posted again and the loop left at once, or the
        // loop would read it back without end.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the program's own loop
            cancelled = true;
            return;
        }
        // Gives the box its dialog keys; Escape arrives as IDCANCEL.
        if (IsDialogMessageW(hwnd, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

BOOL CALLBACK PrintProgress::Abort(HDC, int)
{
    // The box may be gone while the device context still has this procedure; printing then goes
    // on.
    if (current == nullptr)
        return TRUE;
    current->HandleMessages();
    return current->Cancelled() ? FALSE : TRUE;
}

LRESULT PrintProgress::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            cancelled = true;
            EnableWindow(cancelButton, FALSE);
        }
        return 0;
    case WM_CLOSE:
        // Only noted: the default handling would destroy the window while printing still uses it.
        cancelled = true;
        return 0;
    default:
        return WindowBase::OnMessage(message, wParam, lParam);
    }
}

}  // namespace nox::win32

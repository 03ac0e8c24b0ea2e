// The box printing shows once it has taken half a second: what has been
// done so far and a Cancel button. Made hidden when a document starts, and
// gone when it ends; meanwhile the program's other windows take no input,
// and between pages, and while the spooler writes (the printer's abort
// procedure), the thread's messages are handled, so that its windows stay
// drawn and Cancel can be pressed.
#pragma once

#include "win32/PlainWindows.h"

#include <string>
#include <vector>

#include "ruler/Script.h"
#include "win32/GdiHandle.h"
#include "win32/WindowBase.h"

namespace nox::win32 {

class PrintProgress final : public WindowBase {
public:
    // printer: the device context of the document, whose abort procedure
    // this box becomes.
    PrintProgress(HWND owner, HDC printer, ruler::ScriptIndex script);
    ~PrintProgress() override;

    // Shows text as what has been done, the box once half a second has
    // passed, and handles the messages waiting; false once the user has
    // cancelled.
    bool Step(const std::u16string& text);
    bool Cancelled() const { return cancelled; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void HandleMessages();
    static BOOL CALLBACK Abort(HDC printer, int error);

    ULONGLONG started;
    bool cancelled = false;
    std::vector<HWND> disabled;  // the windows that take no input meanwhile
    FontHandle font;
    HWND label = nullptr;
    HWND cancelButton = nullptr;
};

}  // namespace nox::win32

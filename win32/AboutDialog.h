// The About dialog: the program's texts and a ten-second countdown that ends
// by opening the author's page. Modeless, not in the task bar; its texts are
// the layer's (window/AboutCountdown.h), worked out once per load.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "win32/GdiHandle.h"
#include "win32/WindowBase.h"
#include "window/AboutCountdown.h"

namespace nox::win32 {

class AboutDialog final : public WindowBase {
public:
    // The load: the texts are taken from the main window's caption at this
    // moment; the dialog stays hidden, centred on the main window.
    AboutDialog(HINSTANCE instance, HWND mainWindow, const std::u16string& mainCaption);

    // The main window's About menu: shown, then the countdown runs. Showing
    // it again while it counts continues the count where it was.
    void ShowAndCount();
    void Hide();

    // Enter and Esc press OK, Tab moves between its controls.
    bool PreviewMessage(MSG& message);

    // True once OK, Esc, the close box or the end of the count has unloaded
    // it; the owner then lets it go.
    bool Unloaded() const { return unloaded; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls(HINSTANCE instance, const std::u16string& mainCaption);
    void ShowAnnouncement();
    void CountdownStep();
    void PaintSeparator();
    void Unload();

    window::AboutCountdown countdown;
    bool counting = false;
    bool unloaded = false;

    HWND picIcon = nullptr;
    HWND lblTitle = nullptr;
    HWND lblVersion = nullptr;
    HWND lblDescription = nullptr;
    HWND lblDisclaimer = nullptr;
    HWND cmdOK = nullptr;
    HICON icon = nullptr;
    std::array<FontHandle, 3> scriptFonts;  // the labels' font in each script
    BrushHandle faceBrush;
};

}  // namespace nox::win32

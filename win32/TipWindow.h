// The tip window: never shown; its load reads its settings and the tip file
// beside the program (what it decides is the layer's: window/TipChoice.h,
// window/StoredSettings.h).
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "win32/GdiHandle.h"
#include "win32/WindowBase.h"
#include "window/SettingsStore.h"
#include "window/TipChoice.h"

namespace nox::win32 {

class TipWindow final : public WindowBase {
public:
    // programFolder holds TIPOFDAY.TXT; applicationName addresses the
    // per-application settings in store.
    TipWindow(HINSTANCE instance, HICON icon, std::filesystem::path programFolder,
              std::string applicationName, window::SettingsStore& store);

    // The load steps; false when "Show Tips next Time" is 0 and the window
    // unloads itself.
    bool Load();
    void Hide();
    // False once OK (or the load) has unloaded it.
    bool Loaded() const { return hwnd != nullptr; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls(HINSTANCE instance, HICON icon);
    bool LoadTips(const std::filesystem::path& path);
    void ShowRandomTip();
    void DisplayCurrentTip();
    void SetTipText(const std::u16string& text);

    std::filesystem::path programFolder;
    std::string applicationName;
    window::SettingsStore& store;

    HWND lblTipText = nullptr;
    HWND chkLoadTipsAtStartup = nullptr;
    FontHandle labelFont;
    FontHandle tcvn3Font;

    window::TipState tips;
};

}  // namespace nox::win32

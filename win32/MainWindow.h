// The main window of nox.exe: the three rulers over one millimetre axis, the
// dimension box, dragging with a glide, the script options and the stored
// state, on plain Win32 controls at their designed twip places. What the
// window decides comes from the behaviour layer (window/); this class turns
// messages into its calls and its results into controls and pixels.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ruler/GoodRun.h"
#include "ruler/Script.h"
#include "win32/GdiHandle.h"
#include "win32/RulerView.h"
#include "win32/WindowBase.h"
#include "window/DimensionText.h"
#include "window/DrawingSurface.h"
#include "window/MainTexts.h"
#include "window/MarkerReading.h"
#include "window/PointerDrag.h"
#include "window/PointerReadout.h"
#include "window/RulerCaptions.h"
#include "window/SettingsStore.h"
#include "window/ThumbDrag.h"
#include "window/ViewState.h"

namespace nox::win32 {

class AboutDialog;
class GoodSizeDialog;
class SheetWindow;
class TipWindow;

class MainWindow final : public WindowBase, public RulerView::Listener, public ruler::ScriptQuery {
public:
    // Runs the start-up steps; the window is laid out and drawn when shown.
    MainWindow(HINSTANCE instance, window::SettingsStore& store,
               const std::filesystem::path& executable);
    ~MainWindow() override;

    // Shows the window centred on its screen.
    void Show();
    // MainSheet.cpp: opens the size sheet with the sheet in file (nox.exe FILE).
    void ShowSheetFile(const std::filesystem::path& file);

    // Key preview for the message loop, before the message is translated and
    // dispatched: true when the message was taken here.
    bool PreviewMessage(MSG& message);

    // Once an activation has asked for them, loads the next of the windows
    // kept hidden: the status bar's tooltip with the tip window, the About
    // dialog, the size sheet's window and controls, then its place, texts
    // and lines; false when none was left. The message loop calls it when its queue is empty, so
    // they are made after the first frame, and input waits for one of them at most.
    bool LoadNextHiddenWindow();

    // 0 if the first option is checked, else 1 if the second, else 2; asked
    // afresh at every call.
    ruler::ScriptIndex SelectedScript() const override;

    void PressOnView() override;
    void ReleaseOnView() override;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int code);
    void OnActivate(WPARAM wParam, HWND other);
    LRESULT OnControlColour(HDC dc, HWND control);
    bool OnSetCursor(HWND control);

    // MainWindow.cpp: life cycle, menu, links and keys.
    void Load(ruler::ScriptIndex script);
    void Activate();
    void LoadTip();  // hidden
    void Unload();
    void Close();
    void ShowAbout();
    AboutDialog* LoadedAbout();

    // MainSheet.cpp: the menu items of the size sheet and the good-size
    // tables, drawn in the menu font (its size in the TCVN3 face for the
    // TCVN3 script), the windows they open, and a
    // length chosen in the sheet put under the marker.
    void LoadSheet();  // made hidden, once
    void ShowSheet();
    void ShowGoodSizes();
    void ShowLength(double mm);
    void CaptionScriptMenus(ruler::ScriptIndex script);
    const std::u16string* ScriptMenuText(UINT id) const;  // null for another item
    void MeasureScriptMenu(MEASUREITEMSTRUCT& item);
    void DrawScriptMenu(const DRAWITEMSTRUCT& item);
    LRESULT OnMenuChar(wchar_t typed, HMENU menu);

    // MainControls.cpp: the controls, their places and fonts, the Resize
    // layout and the window's DPI.
    void CreateControls(const window::MainTexts& texts, ruler::ScriptIndex script);
    static HMENU MakeMenuBar();
    void CreateFonts();
    void PlaceAtDesign();
    void FitOptions();
    static RECT DesignedFrame(UINT dpi, HMONITOR screen, DWORD style, DWORD extendedStyle);
    void SizeWindowAtDesign();
    void FollowSize(LPARAM size);
    void LayOut();
    void OnDpiChanged(const RECT& suggested);
    UINT Dpi() const;
    double TwipsPerPixel() const;

    // MainScript.cpp: the script options and the script switch.
    static const std::u16string& ControlText(const window::MainTexts& texts, int id);
    void CaptionForScript(ruler::ScriptIndex script);
    void TabStopOnChecked();
    void SwitchScript();

    // MainView.cpp: the drawing method, the read-outs and the scroll bar.
    void Ruler();
    void OnScroll(int code);
    bool OnWheel(int delta);
    void SetScrollValue(int value);
    void SetScrollFromOrigin();
    void ScrollChanged(int value);
    void CenterOnDimension();
    void MoveView(const std::optional<window::DimensionPlace>& place);

    // MainKeys.cpp: the keys the window takes from whichever control has the focus.
    bool StepMarker(WPARAM key);

    // MainPointer.cpp: the drag, the glide, the read-out and the blink.
    void TimerTick();
    void DragStep();
    void Glide(const std::vector<double>& frames);
    void ReadOut();
    void Timer1Tick();
    void SetTimerInterval(int milliseconds);

    // MainStatus.cpp: the status bar and its two panels.
    void CreateStatusBar();
    void CreateReadingTip();
    void PlaceStatusBar();
    void PlaceReadingTool();
    void ShowMarkerReading(double markerMm, ruler::ScriptIndex script);
    void DrawMarkerReading(const DRAWITEMSTRUCT& item);
    void FillReadingToolTip(NMTTDISPINFOW& request);
    // The program's margin, set in the sheet window: stored, and the reading checked again.
    void SetReadingMargin(double marginMm);
    void SetPointerReadout(const std::u16string& text);

    HINSTANCE instance;
    window::SettingsStore& store;
    std::filesystem::path executable;

    window::ViewState view;
    window::RulerCaptions rulerCaptions;

    window::PointerDrag drag;
    window::PixelPoint cursorPos{};
    window::PixelRect windowRect{};

    bool unloaded = false;
    HWND lastActiveWindow = nullptr;  // among the program's own windows
    HWND focusBeforeDeactivation = nullptr;
    int timerIntervalMs = 0;
    LPARAM clientSize = 0;  // as WM_SIZE last reported it

    std::array<HWND, 3> option1{};
    HWND tbDim0 = nullptr;
    HWND tbDim = nullptr;
    HWND tbDim1 = nullptr;
    HWND label1 = nullptr;
    HWND label2 = nullptr;
    HWND label3 = nullptr;
    HWND label4 = nullptr;
    HWND label5 = nullptr;
    HWND label6 = nullptr;
    std::unique_ptr<RulerView> ptBox;
    HWND hScroll = nullptr;
    window::ThumbDrag thumbDrag;  // of the scroll bar
    HWND stt = nullptr;
    HWND readingTip = nullptr;
    std::vector<window::ReadingPiece> readingPieces;
    std::optional<double> shownMarkerMm;                 // under the marker as last drawn
    ruler::ScriptIndex readingScript = ruler::kUnicode;  // of the reading last drawn
    double readingMarginMm = ruler::kDefaultMarginMm;    // the program's margin
    std::u16string readingToolTip;                       // kept while the tooltip shows it
    window::Bgr label5Colour = window::kBlue;
    window::Bgr label6Colour = window::kBlue;

    FontHandle labelFont;
    FontHandle linkFont;
    FontHandle boxFont;
    std::array<FontHandle, 3> viewFonts;  // by script
    // By [TCVN3 font][underlined]: DejaVu Sans and the TCVN3 font, plain and underlined.
    std::array<std::array<FontHandle, 2>, 2> readingFonts;
    BrushHandle faceBrush;

    std::unique_ptr<TipWindow> tip;
    std::unique_ptr<AboutDialog> aboutDialog;
    bool hiddenWindowsPending = false;
    std::size_t nextHiddenWindow = 0;  // in the order of LoadNextHiddenWindow

    // With their '&' mnemonics.
    std::u16string sheetMenuText;
    std::u16string tableMenuText;
    FontHandle scriptMenuFont;
    std::unique_ptr<SheetWindow> sheet;
    std::unique_ptr<GoodSizeDialog> goodSizes;
};

}  // namespace nox::win32

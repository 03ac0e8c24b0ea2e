// The main window: the three rulers over one millimetre axis, the dimension
// box, dragging with a glide, the script options and the persisted state.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "qt/PlatformSeam.h"
#include "ruler/Script.h"
#include "window/DimensionText.h"
#include "window/PointerDrag.h"
#include "window/RulerCaptions.h"
#include "window/SettingsStore.h"
#include "window/ViewMotion.h"
#include "window/ViewState.h"

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace nox::qt {

class DimensionBox;
class MarkerReading;
class RulerBox;
class GoodTableDialog;
class SheetWindow;
class frmAbout;
class frmTip;

class Main : public QMainWindow, public ruler::ScriptQuery {
    Q_OBJECT
public:
    // Runs the start-up steps; the window is laid out and drawn when shown.
    // The window and its tip window keep their values in store. The fonts
    // are registered already (LoadFonts).
    Main(const PlatformSeam& seam, window::SettingsStore& store, QWidget* parent = nullptr);
    ~Main() override;

    // 0 if the first option is checked, else 1 if the second, else 2; asked
    // afresh at every call.
    ruler::ScriptIndex SelectedScript() const override;

    // Redraws the whole view from the view state and writes the read-outs.
    void Ruler();

    // Puts the dimension typed into tbDim under the marker.
    void CenterOnDimension();

    // Puts a length (mm) chosen in the size sheet under the marker.
    void ShowLength(double mm);

    // Opens the size sheet, made at its first opening.
    void ShowSheet();
    // Opens the good-size table's dialog, made at its first opening.
    void ShowTable();
    // Opens the size sheet with the sheet in file (nox FILE).
    void ShowSheetFile(const std::filesystem::path& file);

    // Moves the view by a shift in drawing units, wrapping once into the range.
    void ShiftView(double shift);

    // The handlers of the pointer and of the two timers.
    void PressOnView();
    void ReleaseOnView();
    void TimerTick();
    void Timer1Tick();

    // A number with one decimal in the user's locale, halves away from zero
    // (the pattern "0.0"), without group separators.
    static QString OneDecimal(double value);

    // The user's locale's decimal mark.

    static constexpr double kRangeEndUnits = window::kRangeEndUnits;

    double ViewOrigin() const { return view.viewOrigin; }
    const window::RulerCaptions& RulerCaptionTexts() const { return rulerCaptions; }
    double DragRemainder() const { return drag.Remainder(); }
    bool Dragging() const { return drag.Dragging(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kNoticeMs = 20000;  // a store notice in the status bar

    // Main.cpp: life cycle, menu and links.
    void Load();
    void Activate();
    void ShowStoreNotices();
    void Unload();
    void ShowAbout();
    void CreateMenu();
    void ConnectControls();

    // MainLayout.cpp: the controls at their designed places and the Resize layout.
    void CreateControls();
    void CreateStatusBar();
    void PlaceAtDesign();
    void FitOptions();
    void LayOut();
    double TwipsPerPixel() const;

    // MainScript.cpp: the script options and the script switch.
    void CaptionForScript(ruler::ScriptIndex script);
    void SwitchScript();
    void FillRulerCaptions();

    // MainDimension.cpp: the view to a place the layer worked out.
    void MoveView(const std::optional<window::DimensionPlace>& place);

    // MainView.cpp: HScroll to view origin and back.
    void ScrollChanged(int value);
    void SetScrollFromOrigin();

    // MainPointer.cpp: the drag step, the glide, the read-out and the blink.
    void DragStep();
    void Glide(const std::vector<double>& frames);
    void ReadOut();

    const PlatformSeam& seam;
    window::SettingsStore& store;

    window::ViewState view;
    window::RulerCaptions rulerCaptions;

    window::PointerDrag drag;
    QPoint cursorPos;
    QRect windowRect;

    bool unloaded = false;
    QPointer<QWidget> lastActiveWindow;  // among the program's own windows

    std::array<QRadioButton*, 3> Option1{};
    QLineEdit* tbDim0 = nullptr;
    DimensionBox* tbDim = nullptr;
    QLineEdit* tbDim1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    RulerBox* ptBox = nullptr;
    QScrollBar* HScroll = nullptr;
    MarkerReading* sttPanel1 = nullptr;
    QLabel* sttPanel2 = nullptr;
    QTimer* Timer = nullptr;
    QTimer* Timer1 = nullptr;

    QAction* mnSheet = nullptr;
    QPointer<SheetWindow> sheet;
    QAction* mnTable = nullptr;
    QPointer<GoodTableDialog> table;
    QPointer<frmTip> tip;
    QPointer<frmAbout> about;
};

}  // namespace nox::qt

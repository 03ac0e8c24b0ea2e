// MainWindow: the controls at their designed twip places (window/MainForm.h),
// the layout that follows the window's width, and the window's DPI.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "win32/ControlIds.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "window/MainForm.h"
#include "window/MainTexts.h"
#include "window/ReadoutBoxPoints.h"

namespace nox::win32 {

namespace {

// Made at its designed place, where the window at its designed size keeps
// it, and with its first text: each later move or text is another trip to
// Wine's server.
HWND Control(HWND parent, HINSTANCE instance, const wchar_t* className, DWORD style, int id,
             const window::PixelRect& place, DWORD extendedStyle = 0, const wchar_t* text = L"")
{
    // Some designed places overlap (an option widened to its caption, the
    // input caption); each control paints only what no sibling above it covers.
    return CreateWindowExW(extendedStyle, className, text,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left, place.top,
                           place.width, place.height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

// A control of a window not yet shown is drawn when it is shown; redrawing
// it before that would only cost Wine's server the work.
void SetFont(HWND control, const FontHandle& font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()),
                 IsWindowVisible(control));
}

// A control already at its place is left alone.
void Place(HWND control, const window::PixelRect& pixels)
{
    RECT current{};
    GetWindowRect(control, &current);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&current), 2);
    if (current.left == pixels.left && current.top == pixels.top
        && current.right - current.left == pixels.width
        && current.bottom - current.top == pixels.height)
        return;
    MoveWindow(control, pixels.left, pixels.top, pixels.width, pixels.height,
               IsWindowVisible(control));
}

void Place(HWND control, const window::TwipsRect& place, double twipsPerPixel)
{
    Place(control, window::ToPixelRect(place, twipsPerPixel));
}

// The widest read-out in the boxes' bold face at a size, as GDI measures it in dc.
int WidestReadoutPixels(HDC dc, double points, UINT dpi)
{
    const FontHandle font = MakeFont(kSansFace, points, dpi, {.bold = true});
    const HGDIOBJ previous = SelectObject(dc, font.get());
    const std::u16string widest = window::WidestReadout(UserDecimalMark());
    SIZE size{};
    GetTextExtentPoint32W(dc, Wide(widest), static_cast<int>(widest.size()), &size);
    SelectObject(dc, previous);
    return size.cx;
}

}  // namespace

UINT MainWindow::Dpi() const { return WindowDpi(hwnd); }

double MainWindow::TwipsPerPixel() const { return window::TwipsPerPixelAt(Dpi()); }

HMENU MainWindow::MakeMenuBar()
{
    HMENU bar = CreateMenu();
    // Drawn by the window, in the menu font or its size in the TCVN3 face;
    // their captions follow the script.
    AppendMenuW(bar, MF_OWNERDRAW, kSheetMenuId, nullptr);
    AppendMenuW(bar, MF_OWNERDRAW, kTableMenuId, nullptr);
    AppendMenuW(bar, MF_STRING, kAboutMenuId, WideString(window::kAboutMenu).c_str());
    AppendMenuW(bar, MF_STRING, kExitMenuId, WideString(window::kExitMenu).c_str());
    return bar;
}

void MainWindow::CreateControls(const window::MainTexts& texts, ruler::ScriptIndex script)
{
    faceBrush.reset(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    const double tpp = TwipsPerPixel();
    const window::MainPlaces& places = window::kDesignedPlaces;
    const auto at = [tpp](const window::TwipsRect& place) {
        return window::ToPixelRect(place, tpp);
    };
    // One group, as in a dialog: the arrows move within it, and Tab reaches
    // the checked option (TabStopOnChecked). Made first, the options lie
    // above every later control, the input caption the last may reach into too.
    for (std::size_t i = 0; i < option1.size(); ++i) {
        const DWORD group = i == 0 ? WS_GROUP : 0;
        const int id = kOption1Id + static_cast<int>(i);
        option1[i] = Control(hwnd, instance, WC_BUTTONW, BS_AUTORADIOBUTTON | group, id,
                             at(places.option1[i]), 0, Wide(ControlText(texts, id)));
    }
    SendMessageW(option1[static_cast<std::size_t>(script)], BM_SETCHECK, BST_CHECKED, 0);
    TabStopOnChecked();

    // The two ends of the view: read-only, without a frame. The first ends
    // the options' group.
    const DWORD readout = ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP;
    const std::wstring initial = WideString(window::kInitialReadout);
    tbDim0 = Control(hwnd, instance, WC_EDITW, readout | WS_GROUP, kTbDim0Id, at(places.tbDim0), 0,
                     initial.c_str());
    label2 = Control(hwnd, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX, kLabel2Id,
                     at(places.label2), 0, Wide(ControlText(texts, kLabel2Id)));
    label4 = Control(hwnd, instance, WC_STATICW, SS_RIGHT | SS_NOPREFIX, kLabel4Id,
                     at(places.label4), 0, Wide(ControlText(texts, kLabel4Id)));
    tbDim = Control(hwnd, instance, WC_EDITW, ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP, kTbDimId,
                    at(places.tbDim), WS_EX_CLIENTEDGE, initial.c_str());
    label1 = Control(hwnd, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX, kLabel1Id,
                     at(places.label1), 0, Wide(ControlText(texts, kLabel1Id)));
    label5 = Control(hwnd, instance, WC_STATICW, SS_CENTER | SS_NOTIFY | SS_NOPREFIX, kLabel5Id,
                     at(places.label5), 0, Wide(ControlText(texts, kLabel5Id)));
    label6 = Control(hwnd, instance, WC_STATICW, SS_LEFT | SS_NOTIFY | SS_NOPREFIX, kLabel6Id,
                     at(places.label6), 0, Wide(ControlText(texts, kLabel6Id)));
    tbDim1 = Control(hwnd, instance, WC_EDITW, readout, kTbDim1Id, at(places.tbDim1), 0,
                     initial.c_str());
    label3 = Control(hwnd, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX, kLabel3Id,
                     at(places.label3), 0, Wide(ControlText(texts, kLabel3Id)));

    ptBox = std::make_unique<RulerView>(instance, hwnd, *this, WideString(texts.ptBoxName));

    hScroll = Control(hwnd, instance, WC_SCROLLBARW, SBS_HORZ | WS_TABSTOP, kHScrollId,
                      at(places.hScroll), 0, Wide(ControlText(texts, kHScrollId)));
    SetScrollRange(hScroll, SB_CTL, 0, window::kHScrollMax, FALSE);
}

// The fonts at the window's DPI. "MS Sans Serif" as designed is a Windows 3
// bitmap face; the embedded DejaVu Sans stands in, as in the Qt program.
void MainWindow::CreateFonts()
{
    const UINT dpi = Dpi();
    labelFont = MakeFont(kSansFace, window::kLabelPoints, dpi);
    linkFont = MakeFont(kSansFace, window::kLinkPoints, dpi, {.bold = true, .underline = true});
    // The view's surface lets go of the font it holds before that one goes.
    if (ptBox)
        ptBox->Surface().SetFont(nullptr);
    for (ruler::ScriptIndex script = 0; script < ruler::kScriptCount; ++script)
        viewFonts[static_cast<std::size_t>(script)] = ScriptFont(script, window::kViewPoints, dpi);
    for (const bool tcvn3 : {false, true}) {
        for (const bool underline : {false, true}) {
            readingFonts[tcvn3][underline] =
                MakeFont(tcvn3 ? kTcvn3Face : kSansFace, window::kReadingPoints, dpi,
                         {.underline = underline});
        }
    }
}

// The controls that the Resize layout moves are placed by it, which always
// follows: at the first size and after a change of DPI.
void MainWindow::PlaceAtDesign()
{
    const double tpp = TwipsPerPixel();
    const window::MainPlaces& places = window::kDesignedPlaces;
    for (HWND control : {label2, label4, label1, label3})
        SetFont(control, labelFont);
    for (HWND option : option1)
        SetFont(option, labelFont);
    SetFont(label5, linkFont);
    SetFont(label6, linkFont);
    FitOptions();
    Place(tbDim0, places.tbDim0, tpp);
    Place(label2, places.label2, tpp);
    // The two end boxes keep their designed widths in the Resize layout.
    const int boxWidth = std::min(window::ToPixelRect(places.tbDim0, tpp).width,
                                  window::ToPixelRect(places.tbDim1, tpp).width);
    const UINT dpi = Dpi();
    HDC dc = CreateCompatibleDC(nullptr);
    const double boxPoints = window::ReadoutBoxPoints(
        boxWidth, [dc, dpi](double points) { return WidestReadoutPixels(dc, points, dpi); });
    DeleteDC(dc);
    boxFont = MakeFont(kSansFace, boxPoints, dpi, {.bold = true});
    for (HWND box : {tbDim0, tbDim, tbDim1})
        SetFont(box, boxFont);
}

// An option at its designed place, as wide as its caption needs.
void MainWindow::FitOptions()
{
    const double tpp = TwipsPerPixel();
    for (std::size_t i = 0; i < option1.size(); ++i) {
        SIZE ideal{};
        SendMessageW(option1[i], BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
        const window::PixelRect place = window::FittedOptionPlace(i, ideal.cx, tpp);
        // In their place in the order of the controls, which is the order of Tab.
        SetWindowPos(option1[i], nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER);
    }
}

// The client area as designed, centred on the work area of a screen. Its
// size is cut to whole pixels, not rounded: at 144 DPI the designed width is
// 1429.5 pixels, and a width of 1430 (14300 twips) would pass the Resize
// layout's next 2 mm step and draw a wider view than the designed one, with
// another position under the marker.
RECT MainWindow::DesignedFrame(UINT dpi, HMONITOR screen, DWORD style, DWORD extendedStyle)
{
    const double tpp = window::TwipsPerPixelAt(dpi);
    const auto wholePixels = [tpp](double twips) {
        return static_cast<int>(std::floor(window::TwipsToPixels(twips, tpp)));
    };
    RECT frame{0, 0, wholePixels(window::kClientWidthTwips),
               wholePixels(window::kClientHeightTwips)};
    AdjustWindowRectExForDpi(&frame, style, TRUE, extendedStyle, dpi);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(screen, &monitor);
    const RECT& area = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (area.left + area.right - width) / 2;
    const int top = (area.top + area.bottom - height) / 2;
    return {left, top, left + width, top + height};
}

// Made at its designed frame for the system's DPI, the window is sized again
// only on a screen of another DPI.
void MainWindow::SizeWindowAtDesign()
{
    const RECT frame =
        DesignedFrame(Dpi(), MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY),
                      GetWindowLongW(hwnd, GWL_STYLE), GetWindowLongW(hwnd, GWL_EXSTYLE));
    RECT current{};
    GetWindowRect(hwnd, &current);
    if (EqualRect(&current, &frame))
        return;
    SetWindowPos(hwnd, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::LayOut()
{
    PlaceStatusBar();
    const double tpp = TwipsPerPixel();
    RECT client{};
    GetClientRect(hwnd, &client);
    const window::ResizedPlaces places =
        window::ResizeLayout(window::PixelsToTwips(client.right, tpp), view.twipsPerMm);
    Place(ptBox->Handle(), places.ptBox, tpp);
    ptBox->Surface().SetTwipsPerPixel(tpp);
    Place(hScroll, places.hScroll, tpp);
    Place(label4, places.label4, tpp);
    Place(tbDim, places.tbDim, tpp);
    Place(label1, places.label1, tpp);
    Place(label5, places.label5, tpp);
    Place(label6, places.label6, tpp);
    Place(label3, places.label3, tpp);
    Place(tbDim1, places.tbDim1, tpp);
    // A window not yet shown is drawn as it is shown (Show).
    if (IsWindowVisible(hwnd))
        Ruler();
}

// Labels, options and read-out boxes on the window's face colour; the links
// in their own colour.
LRESULT MainWindow::OnControlColour(HDC dc, HWND control)
{
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (control == label5 || control == label6)
        SetTextColor(dc, static_cast<COLORREF>(control == label5 ? label5Colour : label6Colour));
    return reinterpret_cast<LRESULT>(faceBrush.get());
}

// The hand over the two links.
bool MainWindow::OnSetCursor(HWND control)
{
    if (control != label5 && control != label6)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

// The window follows the screen it is on: every place, font and the view's
// bitmap are made again at the new DPI.
void MainWindow::OnDpiChanged(const RECT& suggested)
{
    CreateFonts();
    CaptionScriptMenus(SelectedScript());
    PlaceAtDesign();
    SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

}  // namespace nox::win32

/*
 * Shows the tip of the day in a small fixed window whose places are given in twips and converted
 * for the window's DPI. The constructor makes the window and its controls with a first text; Load
 * then checks the stored setting and either reads the tips file or destroys the window. Every text
 * takes the same path through SetTipText, which pairs it with the TCVN3 font. The check box writes
 * its state to the settings store at once, so nothing is left to save when the window goes.
 */
#include "win32/TipWindow.h"

#include <utility>

#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/WideText.h"
#include "window/StoredSettings.h"
#include "window/TipChoice.h"
#include "window/TipForm.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxTip";

// OK uses the standard IDOK, the number that dialog key handling sends for Enter; the other two
// are 100 and 101, clear of the standard numbers.
enum : int { kOkId = IDOK, kNextTipId = 100, kStartupCheckId };

HWND Control(HWND parent, HINSTANCE instance, const wchar_t* className, const wchar_t* text,
             DWORD style, int id, const window::TwipsRect& place, double twipsPerPixel,
             double leftOffset = 0, double topOffset = 0)
{
    // The controls on the panel are children of the window, not of the panel, so the panel's
    // corner is added to their places. It is added in twips, before the conversion, so that the
    // sum is rounded once.
    const window::PixelRect pixels = window::ToPixelRect(
        {place.left + leftOffset, place.top + topOffset, place.width, place.height}, twipsPerPixel);
    // For a child window the menu argument carries the control's number, which comes back in
    // WM_COMMAND.
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, pixels.left,
                           pixels.top, pixels.width, pixels.height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

}  // namespace

TipWindow::TipWindow(HINSTANCE instance, HICON icon, std::filesystem::path programFolder,
                     std::string applicationName, window::SettingsStore& store)
    : programFolder(std::move(programFolder)),
      applicationName(std::move(applicationName)),
      store(store)
{
    // The constructor's parameters hide the members of the same names here, and programFolder and
    // applicationName have been moved from: code in this body must not read them.
    WNDCLASSEXW tipClass{};
    tipClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    tipClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    tipClass.lpszClassName = kClassName;
    RegisterWindowClass(instance, tipClass);
    // No minimise or maximise button.
    CreateOwnWindow(instance, kClassName, WideString(window::kTipCaption).c_str(),
                    WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, nullptr);
    // Needs the finished window, whose DPI and styles it reads.
    CreateControls(instance, icon);
}

void TipWindow::CreateControls(HINSTANCE instance, HICON icon)
{
    const UINT dpi = WindowDpi(hwnd);
    // A twip is 1/1440 inch, so a pixel is 15 twips at 96 DPI and 10 at 144.
    const double tpp = window::TwipsPerPixelAt(dpi);
    RECT frame{0, 0, window::TwipsToWholePixels(window::kTipFormPlace.width, tpp),
               window::TwipsToWholePixels(window::kTipFormPlace.height, tpp)};
    // The form's measures are those of the client area, and this adds the caption and borders
    // around it. Left and top become negative, so the window's size is the difference of the
    // edges, not right and bottom alone.
    AdjustWindowRectExForDpi(&frame, GetWindowLongW(hwnd, GWL_STYLE), FALSE,
                             GetWindowLongW(hwnd, GWL_EXSTYLE), dpi);
    SetWindowPos(hwnd, nullptr, window::TwipsToWholePixels(window::kTipFormPlace.left, tpp),
                 window::TwipsToWholePixels(window::kTipFormPlace.top, tpp),
                 frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    labelFont = MakeFont(kSansFace, window::kTipLabelPoints, dpi);
    tcvn3Font = ScriptFont(ruler::kTcvn3, window::kTipLabelPoints, dpi);

    // Picture1's white panel, and on it the icon, the heading and the tip.
    const double panelLeft = window::kTipPicture1Place.left;
    const double panelTop = window::kTipPicture1Place.top;
    Control(hwnd, instance, L"STATIC", L"", SS_WHITERECT, 0, window::kTipPicture1Place, tpp);
    // The icon's size is given in pixels, and multiplying by tpp cancels the division in the
    // conversion: it keeps the same number of pixels at any DPI, while the places around it scale.
    HWND picture = Control(hwnd, instance, L"STATIC", L"", SS_ICON, 0,
                           {0, 0, window::kTipIconPixels * tpp, window::kTipIconPixels * tpp}, tpp,
                           panelLeft, panelTop);
    SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    HWND heading = Control(hwnd, instance, L"STATIC", WideString(window::kTipHeading).c_str(),
                           SS_LEFT, 0, window::kTipLabel1Place, tpp, panelLeft, panelTop);
    // SS_NOPREFIX shows an & in a tip as it is, instead of underlining the next letter.
    lblTipText = Control(hwnd, instance, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0,
                         window::kTipTextPlace, tpp, panelLeft, panelTop);
    HWND ok = Control(hwnd, instance, L"BUTTON", WideString(window::kTipOk).c_str(),
                      BS_DEFPUSHBUTTON | WS_TABSTOP, kOkId, window::kTipOkPlace, tpp);
    HWND next = Control(hwnd, instance, L"BUTTON", WideString(window::kTipNext).c_str(),
                        BS_PUSHBUTTON | WS_TABSTOP, kNextTipId, window::kTipNextPlace, tpp);
    chkLoadTipsAtStartup =
        Control(hwnd, instance, L"BUTTON", WideString(window::kTipStartupCheck).c_str(),
                BS_AUTOCHECKBOX | WS_TABSTOP, kStartupCheckId, window::kTipStartupCheckPlace, tpp);
    // The tip's label is left out, because SetTipText gives it the TCVN3 font.
    for (HWND control : {heading, ok, next, chkLoadTipsAtStartup})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont.get()), FALSE);
    SetTipText(window::InitialTip());
}

bool TipWindow::Load()
{
    // When the user has turned the tips off, the window made by the constructor is destroyed again
    // and false tells the caller that there is nothing to show.
    if (!window::ReadShowTipsNextTime(store, applicationName)) {
        DestroyWindow(hwnd);  // made anew at the next activation
        return false;
    }
    // Ticking the box stores its state, as a click on it would.
    SendMessageW(chkLoadTipsAtStartup, BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK sends no BN_CLICKED, so OnMessage does not store this change and it has to be
    // written here.
    window::WriteShowTipsAtStartup(store, applicationName, true);
    // A missing or unreadable file is not a failure of Load: the window stays, with a text that
    // says so, and the result is still true.
    if (!LoadTips(programFolder / std::string(window::kTipFileName)))
        SetTipText(window::TipNotFoundText());
    return true;
}

void TipWindow::Hide() { ShowWindow(hwnd, SW_HIDE); }

bool TipWindow::LoadTips(const std::filesystem::path& path)
{
    // On failure the label keeps its text; the caller decides what to show instead.
    if (!tips.Load(path))
        return false;
    DisplayCurrentTip();
    return true;
}

void TipWindow::ShowRandomTip()
{
    tips.ChooseRandom();
    DisplayCurrentTip();
}

void TipWindow::DisplayCurrentTip()
{
    // Without a current tip the pointer is null and the text on the screen stays, so the Next
    // button does no harm when no tips were loaded.
    if (const std::u16string* tip = tips.Current())
        SetTipText(*tip);
}

// The tips are TCVN3 text, shown in the TCVN3 font.
void TipWindow::SetTipText(const std::u16string& text)
{
    // Sent without a redraw, since setting the text right after it repaints the label.
    SendMessageW(lblTipText, WM_SETFONT, reinterpret_cast<WPARAM>(tcvn3Font.get()), FALSE);
    SetWindowTextU16(lblTipText, text);
}

LRESULT TipWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Esc arrives as IDCANCEL and closes the window as OK does. An automatic check box has
        // already changed its tick when BN_CLICKED comes, so BM_GETCHECK gives the new state, the
        // one to store.
        if (LOWORD(wParam) == kOkId || LOWORD(wParam) == IDCANCEL)
            DestroyWindow(hwnd);
        else if (LOWORD(wParam) == kNextTipId)
            ShowRandomTip();
        else if (LOWORD(wParam) == kStartupCheckId && HIWORD(wParam) == BN_CLICKED)
            window::WriteShowTipsAtStartup(store, applicationName,
                                           SendMessageW(chkLoadTipsAtStartup, BM_GETCHECK, 0, 0)
                                               == BST_CHECKED);
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Check boxes ask for their colours through this message too; this one stands on the form,
        // not on the panel, and keeps the default background.
        if (reinterpret_cast<HWND>(lParam) == chkLoadTipsAtStartup)
            break;
        // The panel's texts stand on white.
        const auto dc = reinterpret_cast<HDC>(wParam);
        // Colours the background behind the letters, while the returned brush fills the rest of
        // the control; both have to be white to match the panel. The brush is a stock object, so
        // nobody has to delete it.
        SetBkColor(dc, RGB(0xFF, 0xFF, 0xFF));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

}  // namespace nox::win32

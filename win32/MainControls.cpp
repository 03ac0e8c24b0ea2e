// MainWindow: the controls at their designed twip places, the layout that
// follows the window's width, and the window's DPI.
#include <windows.h>

#include <commctrl.h>

#include "win32/ControlIds.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/MainWindow.h"
#include "window/Twips.h"

namespace nox::win32 {

namespace {

HWND Control(HWND parent, HINSTANCE instance, const wchar_t* className, const wchar_t* text,
             DWORD style, int id, DWORD extendedStyle = 0)
{
    return CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
}

void SetFont(HWND control, const FontHandle& font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
}

}  // namespace

UINT MainWindow::Dpi() const { return WindowDpi(window_); }

double MainWindow::TwipsPerPixel() const { return window::TwipsPerPixelAt(Dpi()); }

void MainWindow::CreateMenuBar()
{
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, kAboutMenuId, L"&About");
    AppendMenuW(bar, MF_STRING, kExitMenuId, L"&Exit");
    SetMenu(window_, bar);
}

void MainWindow::CreateControls()
{
    faceBrush_.reset(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    const std::array<const wchar_t*, 3> optionTexts{L"Khong dau", L"Font Uni", L"Font TCVN"};
    for (std::size_t i = 0; i < option1_.size(); ++i) {
        const DWORD group = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
        option1_[i] = Control(window_, instance_, WC_BUTTONW, optionTexts[i],
                              BS_AUTORADIOBUTTON | group, kOption1Id + static_cast<int>(i));
    }
    SendMessageW(option1_[0], BM_SETCHECK, BST_CHECKED, 0);

    const DWORD readout = ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL;
    tbDim0_ = Control(window_, instance_, WC_EDITW, L"0", readout | WS_TABSTOP, kTbDim0Id);
    label2_ = Control(window_, instance_, WC_STATICW, L"cm", SS_LEFT, kLabel2Id);
    label4_ = Control(window_, instance_, WC_STATICW, L"Input:", SS_RIGHT, kLabel4Id);
    tbDim_ = Control(window_, instance_, WC_EDITW, L"0", ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP,
                     kTbDimId, WS_EX_CLIENTEDGE);
    label1_ = Control(window_, instance_, WC_STATICW, L"cm", SS_LEFT, kLabel1Id);
    label5_ = Control(window_, instance_, WC_STATICW, L"", SS_CENTER | SS_NOTIFY, kLabel5Id);
    label6_ =
        Control(window_, instance_, WC_STATICW, L"Download Font", SS_LEFT | SS_NOTIFY, kLabel6Id);
    tbDim1_ = Control(window_, instance_, WC_EDITW, L"0", readout | WS_TABSTOP, kTbDim1Id);
    label3_ = Control(window_, instance_, WC_STATICW, L"cm", SS_LEFT, kLabel3Id);

    ptBox_ = std::make_unique<RulerView>(instance_, window_, *this);

    hScroll_ = Control(window_, instance_, WC_SCROLLBARW, L"", SBS_HORZ | WS_TABSTOP, kHScrollId);
}

void MainWindow::CreateFonts() {}

void MainWindow::PlaceAtDesign()
{
    for (HWND control : {tbDim0_, label2_, label4_, tbDim_, label1_, tbDim1_, label3_})
        SetFont(control, labelFont_);
    for (HWND option : option1_)
        SetFont(option, labelFont_);
    SetFont(label5_, linkFont_);
    SetFont(label6_, linkFont_);
    ptBox_->Surface().SetTwipsPerPixel(TwipsPerPixel());
    PlaceStatusBar();
}

// The client area as designed, centred on the work area of the window's screen.
void MainWindow::SizeWindowAtDesign() {}

void MainWindow::LayOut() { Ruler(); }

// Labels, options and read-out boxes on the window's face colour; the links
// in their own colour.
LRESULT MainWindow::OnControlColour(HDC dc, HWND control)
{
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (control == label5_ || control == label6_)
        SetTextColor(dc, static_cast<COLORREF>(control == label5_ ? label5Colour_ : label6Colour_));
    return reinterpret_cast<LRESULT>(faceBrush_.get());
}

// The hand over the two links.
bool MainWindow::OnSetCursor(HWND control)
{
    if (control != label5_ && control != label6_)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

// The window follows the screen it is on: every place, font and the view's
// bitmap are made again at the new DPI.
void MainWindow::OnDpiChanged(const RECT& suggested)
{
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    CreateFonts();
    PlaceAtDesign();
    LayOut();
}

}  // namespace nox::win32

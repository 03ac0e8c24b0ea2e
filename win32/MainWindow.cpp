// MainWindow: the window procedure, start-up, activation and closing, the
// menu, the links and the keys the window sees before its controls.
#include "win32/MainWindow.h"

#include <algorithm>

#include "config/NoxConfig.h"
#include "win32/AboutDialog.h"
#include "win32/ControlIds.h"
#include "win32/DecimalMark.h"
#include "win32/GoodSizeDialog.h"
#include "win32/OpenAddress.h"
#include "win32/SheetWindow.h"
#include "win32/TipWindow.h"
#include "win32/WideText.h"
#include "window/MainForm.h"
#include "window/StoredSettings.h"
#include "window/ViewMotion.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxMain";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, window::SettingsStore& store,
                       const std::filesystem::path& executable)
    : instance(instance),
      store(store),
      executable(executable)
{
    WNDCLASSEXW mainClass{};
    mainClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_NOX));
    mainClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_NOX), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    mainClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    mainClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    mainClass.lpszClassName = kClassName;
    RegisterWindowClass(instance, mainClass);
    // Created hidden, at its designed size for the system's DPI on the primary
    // screen: its size in pixels depends on the DPI of the screen it opens on,
    // known for certain only once it exists, and under Wine each later size is
    // another trip to the X server.
    const RECT frame = DesignedFrame(GetDpiForSystem(),
                                     MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), kStyle, 0);
    // Every window is made with its first text in the stored script.
    const ruler::ScriptIndex script = window::ReadLanguage(store);
    const window::MainTexts texts = window::MainTextsIn(script);
    CreateOwnWindow(instance, kClassName, WideString(texts.caption).c_str(), kStyle, 0, nullptr,
                    MakeMenuBar(), &frame);
    CreateFonts();
    CreateControls(texts, script);
    CreateStatusBar();
    Load(script);
    // With the captions loaded: the options are as wide as theirs.
    PlaceAtDesign();
    SizeWindowAtDesign();
    // The first size runs the Resize layout, which draws from what was loaded.
    RECT client{};
    GetClientRect(hwnd, &client);
    FollowSize(MAKELPARAM(client.right, client.bottom));
}

MainWindow::~MainWindow() = default;

void MainWindow::Show()
{
    // Being activated as it is shown, the window draws the view then (Activate).
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // Shown without the activation (another program keeps the foreground), it draws here.
    if (lastActiveWindow != hwnd)
        Ruler();
    UpdateWindow(hwnd);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(wParam, reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            FollowSize(lParam);
        return 0;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == hScroll)
            OnScroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // The scroll bar passes the wheel on to its parent.
        if (OnWheel(GET_WHEEL_DELTA_WPARAM(wParam)))
            return 0;
        break;
    case WM_TIMER:
        if (wParam == kTimerId)
            TimerTick();
        else if (wParam == kTimer1Id)
            Timer1Tick();
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_NOTIFY: {
        auto& header = *reinterpret_cast<NMHDR*>(lParam);
        if (header.hwndFrom == readingTip && header.code == TTN_GETDISPINFOW)
            FillReadingToolTip(*reinterpret_cast<NMTTDISPINFOW*>(lParam));
        return 0;
    }
    case WM_MEASUREITEM: {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_MENU)
            MeasureScriptMenu(item);
        return TRUE;
    }
    case WM_MENUCHAR:
        return OnMenuChar(static_cast<wchar_t>(LOWORD(wParam)), reinterpret_cast<HMENU>(lParam));
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_MENU)
            DrawScriptMenu(item);
        else if (item.hwndItem == stt)
            DrawMarkerReading(item);
        return TRUE;
    }
    case WM_DPICHANGED:
        OnDpiChanged(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

// The Resize layout runs when the size changes, not at every report of the
// same size (Wine reports it again once the window is mapped), once the
// controls exist.
void MainWindow::FollowSize(LPARAM size)
{
    if (!ptBox || size == clientSize)
        return;
    clientSize = size;
    LayOut();
}

void MainWindow::OnCommand(int id, int code)
{
    switch (id) {
    case kSheetMenuId:
        ShowSheet();
        break;
    case kTableMenuId:
        ShowGoodSizes();
        break;
    case kAboutMenuId:
        ShowAbout();
        break;
    case kExitMenuId:
        Close();
        break;
    case kOption1Id:
    case kOption1Id + 1:
    case kOption1Id + 2:
        if (code == BN_CLICKED)
            SwitchScript();
        break;
    case kTbDimId:
        // The focus moving to another control of this window confirms the
        // dimension before that control acts on the click.
        if (code == EN_KILLFOCUS) {
            HWND next = GetFocus();
            if (next != tbDim && IsWithin(next, hwnd))
                CenterOnDimension();
        }
        break;
    case kLabel5Id:
        if (code == STN_CLICKED)
            OpenAddress(config::AuthorPageAddress);
        break;
    case kLabel6Id:
        if (code == STN_CLICKED)
            OpenAddress(config::FontPageAddress);
        break;
    default:
        break;
    }
}

// Only a change of the active window among the program's own windows counts;
// coming back from another program to this window does not.
void MainWindow::OnActivate(WPARAM wParam, HWND other)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        focusBeforeDeactivation = IsWithin(focus, hwnd) ? focus : nullptr;
        // Another window of this program becoming active counts; another
        // program's does not (Windows names no window of another thread).
        if (other != nullptr && GetWindowThreadProcessId(other, nullptr) == GetCurrentThreadId())
            lastActiveWindow = other;
        return;
    }
    const bool activated = lastActiveWindow != hwnd;
    lastActiveWindow = hwnd;
    if (activated) {
        Activate();
        return;
    }
    SetFocus(focusBeforeDeactivation != nullptr ? focusBeforeDeactivation : tbDim);
}

void MainWindow::Close()
{
    // An unsaved sheet is never dropped without asking.
    if (sheet && !sheet->Close())
        return;
    if (!unloaded) {
        unloaded = true;
        Unload();
    }
    DestroyWindow(hwnd);
}

bool MainWindow::PreviewMessage(MSG& message)
{
    if (sheet && sheet->PreviewMessage(message))
        return true;
    if (goodSizes && goodSizes->PreviewMessage(message))
        return true;
    if (AboutDialog* about = LoadedAbout();
        about != nullptr && IsWithin(message.hwnd, about->Handle()))
        return about->PreviewMessage(message);
    if (!IsWithin(message.hwnd, hwnd))
        return false;
    if (message.message != WM_KEYDOWN)
        return false;
    switch (message.wParam) {
    case VK_ESCAPE:
        // Key preview: Esc typed anywhere in this window closes it.
        Close();
        return true;
    case VK_RETURN:
        if (message.hwnd != tbDim)
            return false;
        CenterOnDimension();
        // The box then shows the confirmed dimension, selected, so the next
        // one typed replaces it.
        SendMessageW(tbDim, EM_SETSEL, 0, -1);
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        return StepMarker(message.wParam);
    case VK_LEFT:
    case VK_RIGHT:
        // Within the script options they choose the previous or next one, as
        // in a dialog's group; elsewhere they are the focused control's.
        if (std::find(option1.begin(), option1.end(), message.hwnd) == option1.end())
            return false;
        return IsDialogMessageW(hwnd, &message) != FALSE;
    case VK_TAB:
        // Tab and Shift+Tab move the focus along the controls, as in a dialog.
        return IsDialogMessageW(hwnd, &message) != FALSE;
    default:
        return false;
    }
}

void MainWindow::Load(ruler::ScriptIndex script)
{
    view.viewOrigin = window::ReadLastOrX(store);
    readingMarginMm = window::ReadMargin(store);
    SetTimerInterval(window::kIdleIntervalMs);
    rulerCaptions = window::MakeRulerCaptions(UserDecimalMark());

    CaptionScriptMenus(script);
    // The scroll bar shows the restored place as nearly as it can; the origin
    // itself stays as stored, and nothing is drawn yet.
    SetScrollPos(hScroll, SB_CTL, window::ScrollValueFor(view.viewOrigin, 0, window::kHScrollMax),
                 FALSE);
    SetTimer(hwnd, kTimer1Id, static_cast<UINT>(window::kBlinkIntervalMs), nullptr);
}

void MainWindow::Activate()
{
    // The hidden windows wait until this window is drawn (LoadNextHiddenWindow).
    hiddenWindowsPending = true;
    nextHiddenWindow = 0;
    Ruler();
    SetFocus(tbDim);
    SendMessageW(tbDim, EM_SETSEL, 0, -1);  // typing replaces the position shown
}

// Each under the 50 ms that input may wait, as Wine makes them: the sheet
// window with its controls, texts and lines together is not, nor with its
// item dialog, which Add or Edit makes when first needed.
bool MainWindow::LoadNextHiddenWindow()
{
    if (!hiddenWindowsPending)
        return false;
    switch (nextHiddenWindow++) {
    case 0:
        if (readingTip == nullptr)
            CreateReadingTip();
        LoadTip();
        return true;
    case 1:
        if (LoadedAbout() == nullptr)
            aboutDialog = std::make_unique<AboutDialog>(instance, hwnd, WindowText(hwnd));
        aboutDialog->Hide();
        return true;
    case 2:
        LoadSheet();
        return true;
    case 3:
        if (sheet)
            sheet->Load();
        return true;
    default:
        hiddenWindowsPending = false;
        return false;
    }
}

void MainWindow::LoadTip()
{
    // A window that unloaded itself is made again, as it was at the first activation.
    if (tip && !tip->Loaded())
        tip.reset();
    if (!tip) {
        const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICON));
        const std::u8string path = executable.u8string();
        tip = std::make_unique<TipWindow>(
            instance, icon, executable.parent_path(),
            window::ApplicationName(std::string(path.begin(), path.end())), store);
        if (!tip->Load())
            tip.reset();  // it unloaded itself
    }
    if (tip)
        tip->Hide();
}

void MainWindow::Unload()
{
    window::WriteClosingValues(store, view.viewOrigin, SelectedScript());
    aboutDialog.reset();
    tip.reset();
    sheet.reset();
}

void MainWindow::ShowAbout()
{
    if (LoadedAbout() == nullptr)
        aboutDialog = std::make_unique<AboutDialog>(instance, hwnd, WindowText(hwnd));
    aboutDialog->ShowAndCount();
}

// The About dialog while it is loaded; one that unloaded itself is let go.
AboutDialog* MainWindow::LoadedAbout()
{
    if (aboutDialog && aboutDialog->Unloaded())
        aboutDialog.reset();
    return aboutDialog.get();
}

}  // namespace nox::win32

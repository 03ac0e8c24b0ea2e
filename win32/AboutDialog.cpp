/*
 * Builds the About box hidden, then shows it and counts down on a window timer until it opens a
 * web address and destroys itself. The constructor makes the window, its controls and fonts, and
 * only then sizes and centres it. Each WM_TIMER runs CountdownStep, which advances the shared
 * countdown and refreshes the announcement; its colour is fetched when the label is painted. OK,
 * Esc, the close box and the end of the count all meet in Unload, whose flag tells the owner that
 * the object can go.
 */
#include "win32/AboutDialog.h"

#include "config/NoxConfig.h"
#include "win32/ChildControls.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/OpenAddress.h"
#include "win32/Resources.h"
#include "win32/WideText.h"
#include "win32/WindowPlace.h"
#include "window/AboutForm.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxAbout";
constexpr UINT_PTR kTimer1Id = 1;

HWND Label(HWND parent, HINSTANCE instance)
{
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0,
                           0, 0, parent, nullptr, instance, nullptr);
}

// Moves without repainting (the last argument is FALSE), which suits controls placed while the
// dialog is still hidden.
void Place(HWND control, const window::TwipsRect& place, double twipsPerPixel)
{
    const window::PixelRect pixels = window::ToPixelRect(place, twipsPerPixel);
    MoveWindow(control, pixels.left, pixels.top, pixels.width, pixels.height, FALSE);
}

}  // namespace

AboutDialog::AboutDialog(HINSTANCE instance, HWND mainWindow, const std::u16string& mainCaption)
{
    // A fixed dialog border, no minimise or maximise button; a tool window
    // stays out of the task bar.
    CreateDialogWindow(instance, kClassName, nullptr, WS_EX_TOOLWINDOW);
    CreateControls(instance, mainCaption);

    // The client area as designed, centred on the main window.
    const UINT dpi = WindowDpi(hwnd);
    const double tpp = window::TwipsPerPixelAt(dpi);
    FitToClient(hwnd, window::TwipsToWholePixels(window::kAboutWidthTwips, tpp),
                window::TwipsToWholePixels(window::kAboutHeightTwips, tpp), dpi);
    // Comes after FitToClient, since the centred position depends on the final size.
    CentreOn(hwnd, mainWindow, SWP_NOACTIVATE);
}

void AboutDialog::CreateControls(HINSTANCE instance, const std::u16string& mainCaption)
{
    const UINT dpi = WindowDpi(hwnd);
    const double tpp = window::TwipsPerPixelAt(dpi);
    faceBrush.reset(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    // scriptFonts has three places, so kScriptCount must not exceed three. The labels use these
    // fonts without owning them, which is why the dialog keeps them as members.
    for (ruler::ScriptIndex script = 0; script < ruler::kScriptCount; ++script)
        scriptFonts[script] = ScriptFont(script, window::kAboutLabelPoints, dpi);

    // The program's icon, at the size of the picture the box sizes itself to.
    const int iconPixels = ScaledToDpi(window::kAboutIconPixels, dpi);
    // Loaded without LR_SHARED, so the icon belongs to this dialog and WM_DESTROY has to free it.
    // The static control and the window's big icon both use this one handle.
    icon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_NOX), IMAGE_ICON, iconPixels, iconPixels, 0));
    picIcon =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZECONTROL, 0,
                        0, 0, 0, hwnd, nullptr, instance, nullptr);
    SendMessageW(picIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    const window::PixelRect iconPlace = window::ToPixelRect(window::kAboutIconPlace, tpp);
    // The designed place gives only the corner; width and height are those the icon was loaded at,
    // so that control and picture match. A 32-pixel length, for example, becomes 48 at 144 DPI.
    MoveWindow(picIcon, iconPlace.left, iconPlace.top, iconPixels, iconPixels, FALSE);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));

    lblTitle = Label(hwnd, instance);
    lblVersion = Label(hwnd, instance);
    lblDescription = Label(hwnd, instance);
    lblDisclaimer = Label(hwnd, instance);
    Place(lblTitle, window::kAboutTitlePlace, tpp);
    Place(lblVersion, window::kAboutVersionPlace, tpp);
    Place(lblDescription, window::kAboutDescriptionPlace, tpp);
    Place(lblDisclaimer, window::kAboutDisclaimerPlace, tpp);

    // With IDOK as its identifier, a click arrives as the same WM_COMMAND that the keyboard's
    // Enter produces.
    cmdOK = CreateWindowExW(0, L"BUTTON", WideString(window::kAboutOk).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, hwnd,
                            reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    Place(cmdOK, window::kAboutOkPlace, tpp);
    SetControlFont(cmdOK, scriptFonts[ruler::kNoAccents].get());

    const window::AboutTexts texts = window::AboutLoadTexts(mainCaption, UserDecimalMark());
    SetWindowTextU16(hwnd, texts.caption);
    // The font goes in before the text, because a TCVN3 text reads correctly only in the font of
    // its own script.
    const auto setText = [this](HWND label, const std::u16string& text, ruler::ScriptIndex script) {
        SetControlFont(label, scriptFonts[script].get());
        SetWindowTextU16(label, text);
    };
    setText(lblVersion, texts.version, ruler::kNoAccents);
    setText(lblTitle, texts.title, texts.titleScript);
    setText(lblDescription, texts.description, ruler::kTcvn3);
    SetControlFont(lblDisclaimer, scriptFonts[ruler::kTcvn3].get());
    ShowAnnouncement();
}

void AboutDialog::ShowAnnouncement()
{
    SetWindowTextU16(lblDisclaimer, countdown.Announcement());
    // A new colour shows only once the label is painted again, as WM_CTLCOLORSTATIC asks for it at
    // that moment.
    InvalidateRect(lblDisclaimer, nullptr, TRUE);
}

void AboutDialog::ShowAndCount()
{
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    // A running count goes on in its rhythm; restarting would delay the next tick.
    if (!counting) {
        // Never cleared: the timer runs from the first showing until Unload.
        counting = true;
        SetTimer(hwnd, kTimer1Id, window::AboutCountdown::kIntervalMs, nullptr);
    }
}

// The timer is left alone, so the count goes on while the dialog is hidden and can reach its end
// there.
void AboutDialog::Hide() { ShowWindow(hwnd, SW_HIDE); }

bool AboutDialog::PreviewMessage(MSG& message)
{
    // True means the message has been handled as dialog keyboard input, and the caller must not
    // dispatch it again.
    return hwnd != nullptr && IsDialogMessageW(hwnd, &message);
}

void AboutDialog::CountdownStep()
{
    // The tick comes first, so the announcement shows the count after this step, the last one
    // included.
    const bool ends = countdown.Tick(window::AboutCountdown::kIntervalMs);
    ShowAnnouncement();
    if (ends) {
        OpenAddress(config::AuthorPageAddress);
        Unload();
    }
}

void AboutDialog::Unload()
{
    // A second call does nothing, so the window is destroyed once. The flag is set before
    // DestroyWindow because that call sends further messages to OnMessage before it returns.
    if (unloaded)
        return;
    unloaded = true;
    KillTimer(hwnd, kTimer1Id);
    DestroyWindow(hwnd);
}

LRESULT AboutDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // OK, Enter (IDOK) and Esc (IDCANCEL).
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            Unload();
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1Id)
            CountdownStep();
        return 0;
    // Sent by each static control before it draws. The returned brush fills its background and is
    // not freed by the system, hence the member faceBrush.
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        const bool announcement = reinterpret_cast<HWND>(lParam) == lblDisclaimer;
        SetTextColor(dc, announcement ? static_cast<COLORREF>(countdown.AnnouncementColour())
                                      : static_cast<COLORREF>(drawing::kBlack));
        return reinterpret_cast<LRESULT>(faceBrush.get());
    }
    case WM_PAINT:
        PaintSeparator();
        return 0;
    case WM_CLOSE:
        // Handled here so that closing also stops the timer and sets the flag the owner reads.
        Unload();
        return 0;
    case WM_DESTROY:
        // Freed here rather than in Unload, so the icon goes whichever way the window is
        // destroyed.
        if (icon != nullptr)
            DestroyIcon(icon);
        icon = nullptr;
        return 0;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

// The etched separator: a white line under a grey one.
void AboutDialog::PaintSeparator()
{
    PAINTSTRUCT paint{};
    // BeginPaint also validates the window's invalid area; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &paint);
    const double tpp = window::TwipsPerPixelAt(WindowDpi(hwnd));
    // The light line is drawn first, so the shadow stays on top where the two overlap.
    for (const window::TwipsLine& line :
         {window::kAboutSeparatorLight, window::kAboutSeparatorShadow}) {
        PenHandle pen(CreatePen(PS_SOLID, line.widthPixels, static_cast<COLORREF>(line.colour)));
        const HGDIOBJ previous = SelectObject(dc, pen.get());
        MoveToEx(dc, window::TwipsToWholePixels(line.x1, tpp),
                 window::TwipsToWholePixels(line.y1, tpp), nullptr);
        LineTo(dc, window::TwipsToWholePixels(line.x2, tpp),
               window::TwipsToWholePixels(line.y2, tpp));
        // The old pen goes back before the new one is deleted at the end of the loop body, as GDI
        // must not delete a selected pen.
        SelectObject(dc, previous);
    }
    EndPaint(hwnd, &paint);
}

}  // namespace nox::win32

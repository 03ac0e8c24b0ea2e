// MainWindow: the status bar STT, its first panel drawn by the window (the
// reading under the marker, in colours and in two fonts, plain or underlined,
// with the checks of the position as its tooltip) and its second panel, the
// position under the pointer. The pieces and the tooltip's text are the
// layer's (window/MarkerReading.h).
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "win32/ControlIds.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "window/MainForm.h"
#include "window/MainTexts.h"
#include "window/MarkerReading.h"
#include "window/StoredSettings.h"

namespace nox::win32 {

namespace {

constexpr int kReadingPanel = 0;
constexpr int kPointerPanel = 1;
constexpr UINT_PTR kReadingToolId = 1;

}  // namespace

void MainWindow::CreateStatusBar()
{
    stt = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                          0, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSttId)), instance,
                          nullptr);
    // The second panel takes a text only once the bar has its two panels.
    PlaceStatusBar();
    SetPointerReadout(std::u16string(window::kInitialPointerReadout));
}

// Made once the window is drawn (LoadNextHiddenWindow): under Wine the tooltip,
// a window of its own, costs the start-up a few milliseconds.
void MainWindow::CreateReadingTip()
{
    readingTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd,
                                 nullptr, instance, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = stt;
    tool.uId = kReadingToolId;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(readingTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Its lines break where the text says, not at a width.
    SendMessageW(readingTip, TTM_SETMAXTIPWIDTH, 0, SHRT_MAX);
    PlaceReadingTool();
}

void MainWindow::PlaceStatusBar()
{
    const double tpp = TwipsPerPixel();
    SendMessageW(stt, SB_SETMINHEIGHT,
                 window::TwipsToWholePixels(window::kStatusBarHeightTwips, tpp), 0);
    SendMessageW(stt, WM_SIZE, 0, 0);  // docks itself at the bottom
    RECT client{};
    GetClientRect(stt, &client);
    const int pointerPanel = window::TwipsToWholePixels(window::kPointerPanelMinWidthTwips, tpp);
    const std::array<int, 2> rightEdges{std::max(0, int(client.right) - pointerPanel), -1};
    SendMessageW(stt, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    SendMessageW(stt, SB_SETTEXTW, kReadingPanel | SBT_OWNERDRAW, 0);
    if (readingTip != nullptr)
        PlaceReadingTool();
}

void MainWindow::PlaceReadingTool()
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = stt;
    tool.uId = kReadingToolId;
    SendMessageW(stt, SB_GETRECT, kReadingPanel, reinterpret_cast<LPARAM>(&tool.rect));
    SendMessageW(readingTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::ShowMarkerReading(double markerMm, ruler::ScriptIndex script)
{
    shownMarkerMm = markerMm;
    readingScript = script;
    readingPieces = window::ReadingPieces(markerMm, readingMarginMm, script, UserDecimalMark());
    RECT panel{};
    SendMessageW(stt, SB_GETRECT, kReadingPanel, reinterpret_cast<LPARAM>(&panel));
    InvalidateRect(stt, &panel, TRUE);
}

// The pieces one after the other from the panel's left, each in its colour
// and font, centred in the panel's height.
void MainWindow::DrawMarkerReading(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const RECT& area = item.rcItem;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, readingFonts[false][false].get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int top = area.top + (area.bottom - area.top - metrics.tmHeight) / 2;
    int x = area.left + ScaledToDpi(window::kReadingLeftMarginPixels, Dpi());
    for (const window::ReadingPiece& piece : readingPieces) {
        SelectObject(dc, readingFonts[piece.tcvn3Font][piece.underline].get());
        SetTextColor(dc, static_cast<COLORREF>(piece.colour));
        const std::wstring_view text = Wide(std::u16string_view(piece.text));
        TextOutW(dc, x, top, text.data(), static_cast<int>(text.size()));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        x += size.cx;
    }
    RestoreDC(dc, saved);
}

// Worked out only when the tooltip is asked for, since the reading changes at
// every step of a drag; nothing before the first reading.
void MainWindow::FillReadingToolTip(NMTTDISPINFOW& request)
{
    readingToolTip = shownMarkerMm ? window::ReadingToolTip(*shownMarkerMm, readingMarginMm,
                                                            readingScript, UserDecimalMark())
                                   : std::u16string();
    request.lpszText = const_cast<wchar_t*>(Wide(readingToolTip));
}

void MainWindow::SetReadingMargin(double marginMm)
{
    readingMarginMm = marginMm;
    window::WriteMargin(store, marginMm);
    if (shownMarkerMm)
        ShowMarkerReading(*shownMarkerMm, readingScript);
}

void MainWindow::SetPointerReadout(const std::u16string& text)
{
    SendMessageW(stt, SB_SETTEXTW, kPointerPanel, reinterpret_cast<LPARAM>(Wide(text)));
}

}  // namespace nox::win32

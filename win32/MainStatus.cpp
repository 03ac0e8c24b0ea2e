// MainWindow: the status bar STT, its first panel drawn by the window (the
// marker reading, in colours and in two fonts) and its second panel, the
// position under the pointer.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "win32/ControlIds.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "window/MainForm.h"
#include "window/MainTexts.h"

namespace nox::win32 {

namespace {

constexpr int kReadingPanel = 0;
constexpr int kPointerPanel = 1;

}  // namespace

void MainWindow::CreateStatusBar()
{
    stt_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                           0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSttId)),
                           instance_, nullptr);
    PlaceStatusBar();
    SetPointerReadout(std::u16string(window::kInitialPointerReadout));
}

void MainWindow::PlaceStatusBar()
{
    const int height = window::TwipsToWholePixels(window::kStatusBarHeightTwips, TwipsPerPixel());
    SendMessageW(stt_, SB_SETMINHEIGHT, height, 0);
    SendMessageW(stt_, WM_SIZE, 0, 0);  // docks itself at the bottom
    RECT client{};
    GetClientRect(stt_, &client);
    const int pointerPanel =
        window::TwipsToWholePixels(window::kPointerPanelMinWidthTwips, TwipsPerPixel());
    const std::array<int, 2> rightEdges{std::max(0, int(client.right) - pointerPanel), -1};
    SendMessageW(stt_, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    SendMessageW(stt_, SB_SETTEXTW, kReadingPanel | SBT_OWNERDRAW, 0);
}

void MainWindow::DrawMarkerReading(const DRAWITEMSTRUCT&) {}

void MainWindow::SetPointerReadout(const std::u16string& text)
{
    SendMessageW(stt_, SB_SETTEXTW, kPointerPanel, reinterpret_cast<LPARAM>(Wide(text)));
}

}  // namespace nox::win32

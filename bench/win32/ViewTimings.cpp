// nox.exe's drawing timed under Wine, where Google Benchmark is not built:
// one full draw of the ruler view through the GDI surface at the designed
// size in each script; one drag step of the real main window, from the
// timer tick that reads the moved pointer to the repainted view; the
// hidden windows made after the first frame, all of them and the longest
// of the steps they are made in; the size sheet's opening, from the main
// window's menu command to the sheet window painted; and, given a sheet
// file, its opening from the command line's request to the sheet window
// painted. Prints the median of many runs of each, in microseconds, as
// NAME=VALUE lines.
// Usage: nox_view_timings.exe [SHEET_FILE]
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ruler/FixedScript.h"
#include "win32/ControlIds.h"
#include "win32/EmbeddedFonts.h"
#include "win32/GdiSurface.h"
#include "win32/MainWindow.h"
#include "window/MainForm.h"
#include "window/RegistryStore.h"
#include "window/RulerCaptions.h"
#include "window/RulerDrawing.h"

namespace {

constexpr int kViewWidthPixels = 920;  // 13800 x 6135 twips at 15 twips per pixel
constexpr int kViewHeightPixels = 409;
constexpr double kTwipsPerPixel = 15;
constexpr UINT kDpi = 96;
constexpr double kStartOrigin = 74400;  // 81 cm under the marker
constexpr int kWarmUpRuns = 20;
constexpr int kTimedRuns = 201;
constexpr int kDragStepPixels = 20;  // 3 mm at 96 dpi
// A first opening makes a main window each time: fewer runs.
constexpr int kFirstOpeningWarmUpRuns = 3;
constexpr int kFirstOpeningRuns = 31;
// A large sheet's opening takes a few tenths of a second: fewer still.
constexpr int kFileOpeningWarmUpRuns = 1;
constexpr int kFileOpeningRuns = 9;

double MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> times)
{
    const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The median time of run(), each time after an untimed prepare().
double MedianMicroseconds(
    const std::function<void()>& run, const std::function<void()>& prepare = [] {},
    int warmUpRuns = kWarmUpRuns, int timedRuns = kTimedRuns)
{
    for (int i = 0; i < warmUpRuns; ++i) {
        prepare();
        run();
    }
    std::vector<double> times;
    for (int i = 0; i < timedRuns; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        GdiFlush();
        times.push_back(MicrosecondsSince(start));
    }
    return Median(std::move(times));
}

void TimeFullDraws()
{
    const nox::window::RulerCaptions captions = nox::window::MakeRulerCaptions(u'.');
    for (const nox::ruler::ScriptIndex script :
         {nox::ruler::kNoAccents, nox::ruler::kUnicode, nox::ruler::kTcvn3}) {
        nox::win32::GdiSurface surface;
        surface.Resize(kViewWidthPixels, kViewHeightPixels);
        surface.SetTwipsPerPixel(kTwipsPerPixel);
        const nox::win32::FontHandle font =
            nox::win32::ScriptFont(script, nox::window::kViewPoints, kDpi);
        surface.SetFont(font.get());
        const nox::ruler::FixedScript fixed(script);
        nox::window::ViewState state;
        state.viewOrigin = kStartOrigin;
        const double us =
            MedianMicroseconds([&] { nox::window::DrawRuler(state, surface, fixed, captions); });
        std::printf("full_draw_us_%d=%.1f\n", static_cast<int>(script), us);
    }
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The real window, as nox.exe shows it: a press on the view, then each step
// moves the pointer and runs the drag timer's tick and the paint it asks for.
// The steps go right and back, so the view stays within its range.
void TimeDragStep(HINSTANCE instance)
{
    nox::window::RegistryStore store;
    wchar_t executable[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, executable, MAX_PATH);
    nox::win32::MainWindow window(instance, store, executable);
    window.Show();
    PumpMessages();
    HWND main = window.Handle();
    HWND view = FindWindowExW(main, nullptr, L"NoxRulerView", nullptr);
    if (view == nullptr) {
        std::fprintf(stderr, "no ruler view in the main window\n");
        return;
    }
    RECT place;
    GetWindowRect(view, &place);
    POINT pointer{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    SetCursorPos(pointer.x, pointer.y);
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(pointer.x - place.left, pointer.y - place.top));
    int step = 0;
    // The user's move of the pointer is not the program's time.
    const auto movePointer = [&] {
        pointer.x += (step++ % 2 == 0) ? kDragStepPixels : -kDragStepPixels;
        SetCursorPos(pointer.x, pointer.y);
    };
    const double us = MedianMicroseconds(
        [&] {
            SendMessageW(main, WM_TIMER, nox::win32::kTimerId, 0);
            UpdateWindow(view);
        },
        movePointer);
    std::printf("drag_step_us=%.1f\n", us);
    DestroyWindow(main);
}

// Main windows as nox.exe makes its own, shown and drawn, each in place of
// the one before.
class NewMainWindows {
public:
    explicit NewMainWindows(HINSTANCE instance) : instance(instance)
    {
        GetModuleFileNameW(nullptr, executable, MAX_PATH);
    }

    std::unique_ptr<nox::win32::MainWindow> Next(std::unique_ptr<nox::win32::MainWindow> last)
    {
        if (last)
            DestroyWindow(last->Handle());
        auto window = std::make_unique<nox::win32::MainWindow>(instance, store, executable);
        window->Show();
        PumpMessages();
        return window;
    }

private:
    HINSTANCE instance;
    nox::window::RegistryStore store;
    wchar_t executable[MAX_PATH] = {};
};

// What nox.exe does once its queue first empties after the first frame:
// the tip window, the About dialog and the size sheet made hidden (of a new
// main window each time), one step at each empty queue, with the longest of
// those steps. Then, from the menu command to the sheet window
// and its controls painted: at its first opening after that, and shown again
// after it was hidden. The sheet is empty: a new one, as at every start.
void TimeSheetOpening(HINSTANCE instance)
{
    NewMainWindows windows(instance);
    std::unique_ptr<nox::win32::MainWindow> window;
    const auto newMainWindow = [&] { window = windows.Next(std::move(window)); };
    std::vector<double> longestSteps;
    const auto loadHidden = [&] {
        double longest = 0;
        for (bool made = true; made;) {
            const auto start = std::chrono::steady_clock::now();
            made = window->LoadNextHiddenWindow();
            PumpMessages();
            GdiFlush();
            longest = std::max(longest, MicrosecondsSince(start));
        }
        longestSteps.push_back(longest);
    };
    const double load =
        MedianMicroseconds(loadHidden, newMainWindow, kFirstOpeningWarmUpRuns, kFirstOpeningRuns);
    longestSteps.erase(longestSteps.begin(), longestSteps.begin() + kFirstOpeningWarmUpRuns);
    std::printf("hidden_windows_load_us=%.1f\n", load);
    std::printf("hidden_windows_longest_step_us=%.1f\n", Median(longestSteps));
    const auto open = [&] {
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(nox::win32::kSheetMenuId, 0), 0);
        PumpMessages();  // the paints the showing asked for
    };
    const double first = MedianMicroseconds(
        open,
        [&] {
            newMainWindow();
            loadHidden();
        },
        kFirstOpeningWarmUpRuns, kFirstOpeningRuns);
    std::printf("sheet_first_open_us=%.1f\n", first);
    const double again = MedianMicroseconds(open, [] {
        ShowWindow(FindWindowW(L"NoxSheet", nullptr), SW_HIDE);
        PumpMessages();
    });
    std::printf("sheet_open_again_us=%.1f\n", again);
    DestroyWindow(window->Handle());
}

// nox.exe FILE: from the request to open the sheet to its window painted,
// after the hidden windows are made, of a new main window each time.
void TimeSheetFileOpening(HINSTANCE instance, const wchar_t* file)
{
    NewMainWindows windows(instance);
    std::unique_ptr<nox::win32::MainWindow> window;
    const auto newMainWindow = [&] {
        window = windows.Next(std::move(window));
        while (window->LoadNextHiddenWindow())
            PumpMessages();
    };
    const double open = MedianMicroseconds(
        [&] {
            window->ShowSheetFile(file);
            PumpMessages();
        },
        newMainWindow, kFileOpeningWarmUpRuns, kFileOpeningRuns);
    std::printf("sheet_file_open_us=%.1f\n", open);
    DestroyWindow(window->Handle());
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    nox::win32::RegisterEmbeddedFonts(instance);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TimeFullDraws();
    TimeDragStep(instance);
    TimeSheetOpening(instance);
    if (argc > 1)
        TimeSheetFileOpening(instance, argv[1]);
    return 0;
}

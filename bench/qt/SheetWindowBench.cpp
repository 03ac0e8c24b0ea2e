// Opening the size sheet: from the menu item's click to the window on the
// screen, made at its first opening, and opened again over a sheet of 200
// items; the goal is at most 50 ms from the click. Beside them, a script
// switch over those 200 items, which lays every line out afresh; and a file
// of 20,000 items (about 2.8 MB) opened from the command line, read, checked
// and shown, whose goal is at most 500 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "bench/qt/QtBenchmarks.h"
#include "bench/qt/TypicalItem.h"
#include "qt/Main.h"
#include "qt/PlatformSeam.h"
#include "qt/SheetWindow.h"
#include "ruler/FixedScript.h"
#include "window/RegistryStore.h"
#include "window/Sheet.h"
#include "window/SheetJson.h"

namespace {

constexpr int kItems = 200;

// kItems typical items.
nox::window::Sheet FullSheet()
{
    nox::window::Sheet sheet;
    for (int i = 0; i < kItems; ++i)
        sheet.items.push_back(nox::bench::TypicalItem(i, u"Item"));
    return sheet;
}

void SettleShown(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();  // the pending layout and paint: the window on screen
}

// The main window on the screen, its timers (the tip, the blink) stopped.
struct QuietMain {
    QuietMain()
    {
        main.show();
        QCoreApplication::processEvents();
        for (QTimer* timer : main.findChildren<QTimer*>())
            timer->stop();
    }
    const nox::qt::PlatformSeam seam;
    nox::window::RegistryStore store;
    nox::qt::Main main{seam, store};
};

void FirstOpening(benchmark::State& state)
{
    QuietMain quiet;
    nox::qt::Main& main = quiet.main;
    auto* menuItem = main.findChild<QAction*>(QStringLiteral("mnSheet"));
    for (auto _ : state) {
        menuItem->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete main.findChild<nox::qt::SheetWindow*>();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond);

// A window over a sheet of 200 items, as a file would have filled it.
struct FullWindow {
    FullWindow()
    {
        files.open = [](QWidget&, const std::filesystem::path&) {
            return std::optional(nox::qt::OpenedSheet{FullSheet(), "sheet.json"});
        };
        sheet.emplace(script, files, nox::ruler::kDefaultMarginMm);
        SettleShown(*sheet);
        sheet->findChild<QPushButton*>(QStringLiteral("openButton"))->click();
        QCoreApplication::processEvents();
    }
    nox::ruler::FixedScript script{nox::ruler::kTcvn3};
    nox::qt::SheetFiles files;
    std::optional<nox::qt::SheetWindow> sheet;
};

void OpeningAgainOver200Items(benchmark::State& state)
{
    FullWindow full;
    for (auto _ : state) {
        state.PauseTiming();
        full.sheet->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        SettleShown(*full.sheet);  // all the menu item does for a window already made
    }
}
BENCHMARK(OpeningAgainOver200Items)->Unit(benchmark::kMillisecond);

void ScriptSwitchOver200Items(benchmark::State& state)
{
    FullWindow full;
    nox::ruler::ScriptIndex next = nox::ruler::kNoAccents;
    for (auto _ : state) {
        full.script.Select(next);
        full.sheet->FollowScript();
        QCoreApplication::processEvents();
        next = nox::ruler::ScriptIndex((next + 1) % nox::ruler::kScriptCount);
    }
}
BENCHMARK(ScriptSwitchOver200Items)->Unit(benchmark::kMillisecond);

// A file of 20,000 items opened as `nox FILE` opens it, until the window is
// on the screen.
void OpeningAFileOf20000Items(benchmark::State& state)
{
    constexpr int kBigItems = 20000;
    nox::window::Sheet big{u"Bảng lớn", nox::ruler::kDefaultMarginMm, {}};
    for (int i = 0; i < kBigItems; ++i)
        big.items.push_back(nox::bench::TypicalItem(
            i % 97, (QStringLiteral("Hạng mục số %1").arg(i + 1)).toStdU16String()));
    // Without the indents a saved sheet has, so that it stays under 4 MiB.
    QTemporaryDir scratch;
    const std::filesystem::path file =
        scratch.filePath(QStringLiteral("big.noxsheet")).toStdString();
    std::ofstream(file, std::ios::binary)
        << nlohmann::json::parse(nox::window::SheetJson(big)).dump();
    for (auto _ : state) {
        state.PauseTiming();
        QuietMain quiet;
        nox::qt::Main& main = quiet.main;
        state.ResumeTiming();
        main.ShowSheetFile(file);
        QCoreApplication::processEvents();
        state.PauseTiming();
        auto* window = main.findChild<nox::qt::SheetWindow*>();
        if (window == nullptr || window->CurrentSheet().items.size() != kBigItems)
            state.SkipWithError("the sheet did not open");
        delete window;
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(std::filesystem::file_size(file)) + " bytes");
}
BENCHMARK(OpeningAFileOf20000Items)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    nox::bench::UseOffscreenByDefault();
    QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QApplication app(argc, argv);
    return nox::bench::RunBenchmarks(argc, argv);
}

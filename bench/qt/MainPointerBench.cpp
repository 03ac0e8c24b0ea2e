// The main window under a moving pointer: one drag step from the pointer's
// move to the new picture in the backing store, one frame of the glide, and
// one step of the scroll bar to its picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "bench/qt/QtBenchmarks.h"
#include "qt/Main.h"
#include "qt/PlatformSeam.h"
#include "window/RegistryStore.h"

namespace {

constexpr int kDragStepPixels = 7;  // a little more than 1 mm at 15 twips a pixel
constexpr int kStartScroll = 7500;  // the middle of the range, far from both ends
constexpr int kFlingPixels = 400;   // a fling of 60 cm: a glide of some 360 frames

// Only the pointer is the benchmark's; the rest is the real platform.
class SteppedPointer final : public nox::qt::PlatformSeam {
public:
    QPoint CursorPos() const override { return pointer; }
    QPoint pointer{500, 300};
};

// The window as the program shows it, with its timers stopped so that only
// the benchmark drives it, and a private settings hive.
struct ShownMain {
    ShownMain() : main(seam, store)
    {
        main.show();
        QCoreApplication::processEvents();
        for (QTimer* timer : main.findChildren<QTimer*>())
            timer->stop();
        main.findChild<QScrollBar*>(QStringLiteral("HScroll"))->setValue(kStartScroll);
        QCoreApplication::processEvents();
    }
    SteppedPointer seam;
    nox::window::RegistryStore store;
    nox::qt::Main main;
};

void DragStepToPicture(benchmark::State& state)
{
    ShownMain shown;
    shown.main.PressOnView();
    int direction = -1;
    for (auto _ : state) {
        shown.seam.pointer.rx() += direction * kDragStepPixels;
        shown.main.TimerTick();
        QCoreApplication::processEvents();  // the pending paint: the picture on screen
        if (shown.main.ViewOrigin() <= 0
            || shown.main.ViewOrigin() >= nox::qt::Main::kRangeEndUnits)
            direction = -direction;
    }
    shown.main.ReleaseOnView();
}
BENCHMARK(DragStepToPicture)->Unit(benchmark::kMicrosecond);

// A whole glide, timed per frame: every frame but the first moves the
// scroll bar.
void GlideFrame(benchmark::State& state)
{
    ShownMain shown;
    long long frames = 0;
    QObject::connect(shown.main.findChild<QScrollBar*>(QStringLiteral("HScroll")),
                     &QScrollBar::valueChanged, [&frames] { ++frames; });
    int direction = 1;
    for (auto _ : state) {
        state.PauseTiming();
        shown.main.PressOnView();
        shown.main.TimerTick();
        shown.seam.pointer.rx() += direction * kFlingPixels;
        direction = -direction;  // back and forth, away from the ends
        ++frames;
        state.ResumeTiming();
        shown.main.ReleaseOnView();
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GlideFrame)->Unit(benchmark::kMillisecond);

// A step of the scroll bar (its arrow, a key on it): the change handler's
// redraw and the picture on screen.
void ScrollStep(benchmark::State& state)
{
    ShownMain shown;
    auto* scroll = shown.main.findChild<QScrollBar*>(QStringLiteral("HScroll"));
    int direction = 1;
    for (auto _ : state) {
        scroll->setValue(scroll->value() + direction);
        QCoreApplication::processEvents();
        if (scroll->value() == scroll->minimum() || scroll->value() == scroll->maximum())
            direction = -direction;
    }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    nox::bench::UseOffscreenByDefault();
    QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QApplication app(argc, argv);
    return nox::bench::RunBenchmarks(argc, argv);
}

// One full draw of the ruler view into its real pixmap at the designed size,
// beside a bare clear of the same pixmap, and one scroll step up to the
// widget's backing store.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench/qt/QtBenchmarks.h"
#include "qt/Fonts.h"
#include "qt/RulerBox.h"
#include "ruler/FixedScript.h"
#include "window/MainForm.h"
#include "window/RulerCaptions.h"
#include "window/RulerDrawing.h"

namespace {

constexpr QSize kViewPixels{920, 409};  // 13800 x 6135 twips at 15 twips per pixel
constexpr double kTwipsPerPixel = 15;
constexpr double kStartOrigin = 74400;    // 81 cm under the marker
constexpr double kScrollStepUnits = 100;  // one millimetre
constexpr double kRangeEndUnits = 1500000;

const nox::window::RulerCaptions& Captions()
{
    static const nox::window::RulerCaptions captions = nox::window::MakeRulerCaptions(u'.');
    return captions;
}

// The view as the main window keeps it: the box, its surface and its font.
struct View {
    explicit View(nox::ruler::ScriptIndex script) : script(script)
    {
        box.SetTwipsPerPixel(kTwipsPerPixel);
        box.resize(kViewPixels);
        box.SetViewFont(nox::qt::ScriptFont(script, nox::window::kViewPoints));
        state.viewOrigin = kStartOrigin;
    }
    nox::window::Readouts Draw()
    {
        return nox::window::DrawRuler(state, box.Surface(), script, Captions());
    }

    nox::qt::RulerBox box;
    nox::ruler::FixedScript script;
    nox::window::ViewState state;
};

std::string ScriptName(nox::ruler::ScriptIndex script)
{
    return script == nox::ruler::kNoAccents ? "no accents"
           : script == nox::ruler::kUnicode ? "unicode"
                                            : "tcvn3";
}

void FullDraw(benchmark::State& state)
{
    View view(static_cast<nox::ruler::ScriptIndex>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.Draw());
        benchmark::DoNotOptimize(view.box.Surface().Pixmap());
    }
    state.SetLabel(ScriptName(view.script.SelectedScript()));
}
BENCHMARK(FullDraw)
    ->DenseRange(nox::ruler::kNoAccents, nox::ruler::kTcvn3)
    ->Unit(benchmark::kMicrosecond);

// The reference: what filling the same pixmap costs on this machine.
void BareClear(benchmark::State& state)
{
    View view(nox::ruler::kNoAccents);
    nox::qt::PixmapSurface& surface = view.box.Surface();
    for (auto _ : state) {
        surface.Clear();
        benchmark::DoNotOptimize(surface.Pixmap());
    }
}
BENCHMARK(BareClear)->Unit(benchmark::kMicrosecond);

// A drag step: the origin moves by a millimetre, the view is drawn in full and
// copied to the widget's backing store at once.
void ScrollStep(benchmark::State& state)
{
    View view(nox::ruler::kUnicode);
    view.box.show();
    for (auto _ : state) {
        view.state.viewOrigin += kScrollStepUnits;
        if (view.state.viewOrigin > kRangeEndUnits) {
            view.state.viewOrigin = 0;
        }
        benchmark::DoNotOptimize(view.Draw());
        view.box.repaint();
    }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    nox::bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    return nox::bench::RunBenchmarks(argc, argv);
}

// Pages to PDF: a size sheet of ten pages written as a PDF file, layout,
// drawing and the file together (the goal is at most 300 ms, and the file at
// most 1 MB), and the good-size tables of all three rulers over 15 m.
// With NOX_BENCH_PDF_DIR set, the last PDF of each stays there, for the
// report to weigh.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/qt/QtBenchmarks.h"
#include "bench/qt/TypicalItem.h"
#include "qt/PagePrinting.h"
#include "window/GoodSizePages.h"
#include "window/SheetPages.h"

namespace {

using nox::window::PageSurface;

constexpr int kPages = 10;
const nox::window::PageOptions kOptions{nox::ruler::kUnicode, u',', {2026, 12, 22}};

QString PdfPath(const QTemporaryDir& scratch, const char* name)
{
    const QString kept = qEnvironmentVariable("NOX_BENCH_PDF_DIR");
    return (kept.isEmpty() ? scratch.path() : kept) + QStringLiteral("/") + QLatin1String(name);
}

// Typical items until the sheet fills ten pages.
nox::window::Sheet TenPageSheet()
{
    nox::window::Sheet sheet{u"Nhà anh Minh", 5, {}};
    QTemporaryDir scratch;
    for (int i = 0;; ++i) {
        sheet.items.push_back(nox::bench::TypicalItem(i, u"Hạng mục"));
        int pages = 0;
        nox::qt::WritePdf((scratch.path() + QStringLiteral("/count.pdf")).toStdU16String(), {},
                          QString(), nox::ruler::kUnicode, [&](PageSurface& surface) {
                              pages = static_cast<int>(
                                  nox::window::SheetPagePlan(sheet, kOptions, surface).size());
                              return 1;
                          });
        if (pages > kPages) {
            sheet.items.pop_back();
            return sheet;
        }
    }
}

void SheetOfTenPagesToPdf(benchmark::State& state)
{
    const nox::window::Sheet sheet = TenPageSheet();
    QTemporaryDir scratch;
    const QString path = PdfPath(scratch, "sheet-10-pages.pdf");
    int pages = 0;
    for (auto _ : state) {
        nox::qt::WritePdf(path.toStdU16String(), {}, QStringLiteral("Nhà anh Minh"),
                          nox::ruler::kUnicode, [&](PageSurface& surface) {
                              pages = nox::window::DrawSheetPages(sheet, kOptions, surface);
                              return pages;
                          });
    }
    if (pages != kPages)
        state.SkipWithError("the sheet is not ten pages long");
    state.SetLabel(std::to_string(sheet.items.size()) + " items, "
                   + std::to_string(QFileInfo(path).size()) + " bytes");
}
BENCHMARK(SheetOfTenPagesToPdf)->Unit(benchmark::kMillisecond);

void TablesOfAllThreeRulersToPdf(benchmark::State& state)
{
    const nox::window::GoodTableRequest request{nox::window::TableRuler::kAll, 0, 15000};
    QTemporaryDir scratch;
    const QString path = PdfPath(scratch, "table-all-15m.pdf");
    int pages = 0;
    for (auto _ : state) {
        nox::qt::WritePdf(path.toStdU16String(), {}, QString(), nox::ruler::kUnicode,
                          [&](PageSurface& surface) {
                              pages = nox::window::DrawGoodSizePages(request, kOptions, surface);
                              return pages;
                          });
    }
    state.SetLabel(std::to_string(pages) + " pages, " + std::to_string(QFileInfo(path).size())
                   + " bytes");
}
BENCHMARK(TablesOfAllThreeRulersToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    nox::bench::UseOffscreenByDefault();
    QGuiApplication app(argc, argv);
    return nox::bench::RunBenchmarks(argc, argv);
}

// What every Qt benchmark program does around its Qt application: the
// offscreen platform unless another is asked for, made before the
// application; then the program's fonts, as nox registers them at start, and
// the benchmarks named on the command line.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "qt/Fonts.h"

namespace nox::bench {

inline void UseOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// With the application made; 1 for an argument Google Benchmark does not know.
inline int RunBenchmarks(int& argc, char** argv)
{
    nox::qt::LoadFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace nox::bench

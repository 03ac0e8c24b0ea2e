// `nox --pdf ...`: the pages written as PDF without a window.
#pragma once

#include "window/PdfArguments.h"
#include "window/SettingsStore.h"

namespace nox::qt {

// With a QGuiApplication running. Returns the exit status: 0 when written,
// 2 for a sheet file that cannot be read, 1 when the PDF cannot be written;
// says why in one line on standard error. The script is the job's, or the
// stored one.
int RunPdfJob(const window::PdfJob& job, const window::SettingsStore& store);

}  // namespace nox::qt

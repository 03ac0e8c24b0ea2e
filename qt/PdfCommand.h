// `nox --pdf ...`: the pages written as PDF without a window.
#pragma once

#include "window/PdfArguments.h"
#include "window/SettingsStore.h"

namespace nox::qt {

// With a QGuiApplication running. Returns the exit status: 0 when written
// (a split hard link is told), 2 for a sheet file that cannot be read or a
// PDF that cannot be written (the old one is then kept, and the sheet is
// never written over); says why in one line on standard error. The script is
// the job's, or the stored one.
int RunPdfJob(const window::PdfJob& job, const window::SettingsStore& store);

}  // namespace nox::qt

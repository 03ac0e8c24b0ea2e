// Pages laid out by the behaviour layer, sent to a PDF file or to a printer:
// A4 portrait with the pages' margins unless the printer's dialog says otherwise.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "ruler/Script.h"
#include "window/PagePlan.h"
#include "window/PageProgress.h"
#include "window/PageSurface.h"
#include "window/SheetFileProblem.h"

class QPagedPaintDevice;
class QWidget;

namespace nox::qt {

// Draws the pages on the surface; returns how many.
using PageDrawing = std::function<int(window::PageSurface&)>;
// Draws them asking progress as it goes; returns how many, 0 when stopped.
using ProgressingDrawing =
    std::function<int(window::PageSurface&, const window::PageProgress& progress)>;

// The script's pages dated today, with the locale's decimal mark.
window::PageOptions TodaysPageOptions(ruler::ScriptIndex script);

// A4 portrait with the pages' margins, on any paged device.
void UsePageLayout(QPagedPaintDevice& device);

// Writes the pages to output through the durable writer; input is the file
// they are made from (empty for none), which is never written over. kNone or
// kLinkSplit when written; otherwise output is as it was.
window::SheetFileProblem WritePdf(const std::filesystem::path& output,
                                  const std::filesystem::path& input, const QString& title,
                                  ruler::ScriptIndex script, const PageDrawing& draw);

// The print preview, from which the system's print dialog prints. Pages that
// take long show their progress; cancelled, the preview closes.
void PrintWithPreview(QWidget* parent, const QString& title, ruler::ScriptIndex script,
                      const ProgressingDrawing& draw);

// Asks where to write (the script's PDF filter) and writes, saying so when it
// cannot or when it split a hard link; input as for WritePdf. Pages that take
// long show their progress; cancelled, the file is as it was and no twin is left.
void ExportPdf(QWidget* parent, const std::filesystem::path& input, const QString& title,
               ruler::ScriptIndex script, const ProgressingDrawing& draw);

}  // namespace nox::qt

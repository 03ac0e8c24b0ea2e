/*
 * Makes one PDF without opening a window, either from a sheet file or from a table of good sizes.
 * The script and date options are settled first, then the chosen pages are drawn through WritePdf.
 * Problems go to stderr as Unicode, whatever script the pages use, and the result is 0 when the
 * file was written and 2 otherwise.
 */
#include "qt/PdfCommand.h"

#include <QString>
#include <cstdio>
#include <string>

#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "text/EscapedText.h"
#include "text/PathText.h"
#include "text/Utf8.h"
#include "window/GoodSizePages.h"
#include "window/PageTexts.h"
#include "window/SheetFile.h"
#include "window/SheetPages.h"
#include "window/SheetTexts.h"
#include "window/SheetWindowTitle.h"
#include "window/StoredSettings.h"

namespace nox::qt {
namespace {

// One line, whatever the names in it hold.
void Say(const std::u16string& line)
{
    std::fprintf(stderr, "nox: %s\n", text::EscapedText(text::Utf8FromUtf16(line)).c_str());
}

}  // namespace

int RunPdfJob(const window::PdfJob& job, const window::SettingsStore& store)
{
    // A script named in the job wins over the stored page language.
    const ruler::ScriptIndex script = job.script ? *job.script : window::ReadPageLanguage(store);
    const window::PageOptions options = TodaysPageOptions(script);
    window::SheetFileProblem written = window::SheetFileProblem::kNone;
    if (job.sheetFile) {
        const window::SheetReading reading = window::OpenSheetFile(*job.sheetFile);
        if (reading.problem != window::SheetFileProblem::kNone) {
            Say(window::SheetFileMessage(reading.problem,
                                         text::ShownPath(job.sheetFile->filename()),
                                         ruler::kUnicode, reading.item));
            return 2;
        }
        // A reference into reading, which outlives the drawing because WritePdf runs the callback
        // before it returns.
        const window::Sheet& sheet = reading.sheet;
        const QString title = ToQString(window::SheetDocumentName(sheet.title));
        written =
            WritePdf(job.output, *job.sheetFile, title, script, [&](window::PageSurface& surface) {
                return window::DrawSheetPages(sheet, options, surface);
            });
    } else {
        // The program's margin, as the main window's table would keep.
        window::GoodTableRequest table = job.table;
        // Set on a copy, as the job is const, and before the heading is made, so that title and
        // pages come from the same table.
        table.marginMm = window::ReadMargin(store);
        const QString title =
            ToQString(window::TableHeading(table, ruler::kUnicode, options.decimalMark));
        // The empty path says that no input file has to be kept from being written over.
        written = WritePdf(job.output, {}, title, script, [&](window::PageSurface& surface) {
            return window::DrawGoodSizePages(table, options, surface);
        });
    }
    // The message and the result are decided apart: a split hard link is reported here, though its
    // file was written.
    if (written != window::SheetFileProblem::kNone)
        Say(window::SheetFileMessage(written, text::ShownPath(job.output), ruler::kUnicode));
    return window::IsWritten(written) ? 0 : 2;
}

}  // namespace nox::qt

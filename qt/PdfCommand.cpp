#include "qt/PdfCommand.h"

#include <QString>
#include <cstdio>
#include <string>

#include "pages/GoodSizePages.h"
#include "pages/PageTexts.h"
#include "pages/SheetPages.h"
#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "sheet/SheetFile.h"
#include "sheet/SheetTexts.h"
#include "sheet/SheetWindowTitle.h"
#include "text/EscapedText.h"
#include "text/PathText.h"
#include "text/Utf8.h"
#include "window/StoredSettings.h"

namespace nox::qt {
namespace {

// One line, whatever the names in it hold.
void Say(const std::u16string& line)
{
    std::fprintf(stderr, "nox: %s\n", text::EscapedText(text::Utf8FromUtf16(line)).c_str());
}

}  // namespace

int RunPdfJob(const program::PdfJob& job, const window::SettingsStore& store)
{
    const ruler::ScriptIndex script = job.script ? *job.script : window::ReadPageLanguage(store);
    const pages::PageOptions options = TodaysPageOptions(script);
    sheet::SheetFileProblem written = sheet::SheetFileProblem::kNone;
    if (job.sheetFile) {
        const sheet::SheetReading reading = sheet::OpenSheetFile(*job.sheetFile);
        if (reading.problem != sheet::SheetFileProblem::kNone) {
            Say(sheet::SheetFileMessage(reading.problem, text::ShownPath(job.sheetFile->filename()),
                                        ruler::kUnicode, reading.item));
            return 2;
        }
        const sheet::Sheet& sheet = reading.sheet;
        const QString title = ToQString(sheet::SheetDocumentName(sheet.title));
        written =
            WritePdf(job.output, *job.sheetFile, title, script, [&](pages::PageSurface& surface) {
                return pages::DrawSheetPages(sheet, options, surface);
            });
    } else {
        // The program's margin, as the main window's table would keep.
        pages::GoodTableRequest table = job.table;
        table.marginMm = window::ReadMargin(store);
        const QString title =
            ToQString(pages::TableHeading(table, ruler::kUnicode, options.decimalMark));
        written = WritePdf(job.output, {}, title, script, [&](pages::PageSurface& surface) {
            return pages::DrawGoodSizePages(table, options, surface);
        });
    }
    if (written != sheet::SheetFileProblem::kNone)
        Say(sheet::SheetFileMessage(written, text::ShownPath(job.output), ruler::kUnicode));
    return sheet::IsWritten(written) ? 0 : 2;
}

}  // namespace nox::qt

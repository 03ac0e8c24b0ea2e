#include "qt/PdfCommand.h"

#include <QString>
#include <cstdio>
#include <filesystem>

#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "window/GoodSizePages.h"
#include "window/PageTexts.h"
#include "window/SheetFile.h"
#include "window/SheetPages.h"
#include "window/SheetTexts.h"
#include "window/StoredSettings.h"

namespace nox::qt {
namespace {

void Say(const QString& line) { std::fprintf(stderr, "nox: %s\n", line.toUtf8().constData()); }

}  // namespace

int RunPdfJob(const window::PdfJob& job, const window::SettingsStore& store)
{
    const ruler::ScriptIndex script = job.script ? *job.script : window::ReadLanguage(store);
    const window::PageOptions options = TodaysPageOptions(script);
    const std::filesystem::path output(QString::fromStdString(job.output).toStdU16String());
    window::SheetFileProblem written = window::SheetFileProblem::kNone;
    if (job.sheetFile) {
        const std::filesystem::path file(QString::fromStdString(*job.sheetFile).toStdU16String());
        const window::SheetReading reading = window::OpenSheetFile(file);
        if (reading.problem != window::SheetFileProblem::kNone) {
            const std::u16string name = file.filename().u16string();
            Say(ToQString(
                window::SheetFileMessage(reading.problem, name, ruler::kUnicode, reading.item)));
            return 2;
        }
        const window::Sheet& sheet = reading.sheet;
        const QString title = ToQString(
            sheet.title.empty() ? window::SheetTextsIn(ruler::kUnicode).title : sheet.title);
        written = WritePdf(output, file, title, script, [&](window::PageSurface& surface) {
            return window::DrawSheetPages(sheet, options, surface);
        });
    } else {
        // The program's margin, as the main window's table would keep.
        window::GoodTableRequest table = job.table;
        table.marginMm = window::ReadMargin(store);
        const QString title =
            ToQString(window::TableHeading(table, ruler::kUnicode, options.decimalMark));
        written = WritePdf(output, {}, title, script, [&](window::PageSurface& surface) {
            return window::DrawGoodSizePages(table, options, surface);
        });
    }
    if (written != window::SheetFileProblem::kNone)
        Say(ToQString(window::SheetFileMessage(written, output.u16string(), ruler::kUnicode)));
    return window::IsWritten(written) ? 0 : 2;
}

}  // namespace nox::qt

#include "qt/PdfCommand.h"

#include <QString>
#include <cstdio>
#include <filesystem>

#include "pages/GoodSizePages.h"
#include "pages/PageTexts.h"
#include "pages/SheetPages.h"
#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "sheet/SheetFile.h"
#include "sheet/SheetTexts.h"
#include "window/StoredSettings.h"

namespace nox::qt {
namespace {

void Say(const QString& line) { std::fprintf(stderr, "nox: %s\n", line.toUtf8().constData()); }

}  // namespace

int RunPdfJob(const program::PdfJob& job, const window::SettingsStore& store)
{
    const ruler::ScriptIndex script = job.script ? *job.script : window::ReadLanguage(store);
    const pages::PageOptions options = TodaysPageOptions(script);
    const std::filesystem::path output(QString::fromStdString(job.output).toStdU16String());
    sheet::SheetFileProblem written = sheet::SheetFileProblem::kNone;
    if (job.sheetFile) {
        const std::filesystem::path file(QString::fromStdString(*job.sheetFile).toStdU16String());
        const sheet::SheetReading reading = sheet::OpenSheetFile(file);
        if (reading.problem != sheet::SheetFileProblem::kNone) {
            const std::u16string name = file.filename().u16string();
            Say(ToQString(
                sheet::SheetFileMessage(reading.problem, name, ruler::kUnicode, reading.item)));
            return 2;
        }
        const sheet::Sheet& sheet = reading.sheet;
        const QString title = ToQString(
            sheet.title.empty() ? sheet::SheetTextsIn(ruler::kUnicode).title : sheet.title);
        written = WritePdf(output, file, title, script, [&](pages::PageSurface& surface) {
            return pages::DrawSheetPages(sheet, options, surface);
        });
    } else {
        const QString title =
            ToQString(pages::TableHeading(job.table, ruler::kUnicode, options.decimalMark));
        written = WritePdf(output, {}, title, script, [&](pages::PageSurface& surface) {
            return pages::DrawGoodSizePages(job.table, options, surface);
        });
    }
    if (written != sheet::SheetFileProblem::kNone)
        Say(ToQString(sheet::SheetFileMessage(written, output.u16string(), ruler::kUnicode)));
    return sheet::IsWritten(written) ? 0 : 2;
}

}  // namespace nox::qt

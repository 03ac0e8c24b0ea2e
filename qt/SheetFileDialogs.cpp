/*
 * Builds the functions with which the sheet window saves, opens, lists and exports its sheets.
 * Each one that shows text asks for the script when it is called, so a change of script shows at
 * the next call. Saving and opening run the same way: find the path, by dialog if none is given,
 * let the file layer do the work, tell the user of a problem, then bring the list of recent files
 * up to date. An empty path stands for a cancelled dialog.
 */
#include "qt/SheetFileDialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <optional>
#include <string>

#include "qt/ScriptText.h"
#include "text/PathText.h"
#include "window/SheetFile.h"
#include "window/SheetFileProblem.h"
#include "window/SheetFileType.h"
#include "window/SheetTexts.h"
#include "window/StoredSettings.h"

namespace nox::qt {
namespace {

constexpr qreal kPoints = 9;

// The layer's one line for a problem, in the script's font; item: the one
// the problem is in, for a file read.
void Tell(QWidget& parent, window::SheetFileProblem problem, const std::filesystem::path& file,
          ruler::ScriptIndex script, std::size_t item = 0)
{
    // Only the file's name is shown, not its folder. Saving and exporting leave item at 0, as
    // their problems are in no item.
    const std::u16string message =
        window::SheetFileMessage(problem, text::ShownPath(file.filename()), script, item);
    QMessageBox box(&parent);
    box.setObjectName(QStringLiteral("sheetFileProblem"));
    box.setIcon(QMessageBox::Warning);
    box.setFont(ScriptFont(script, kPoints));
    box.setWindowTitle(SpokenText(window::SheetTextsIn(script).title, script));
    box.setText(ShownText(message, script));
    box.setAccessibleName(SpokenText(message, script));
    // The box's inner label is found by the object name Qt gives it. It holds the drawing codes,
    // so it needs the readable text as its own name; if the label is not found, only the box has
    // it.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(SpokenText(message, script));
    box.exec();
}

// A file dialog has the system's font, which has no TCVN3 letters: its
// caption and filter are in Unicode.
void Describe(QFileDialog& dialog, const std::u16string& caption, const std::u16string& filter,
              ruler::ScriptIndex script)
{
    dialog.setObjectName(QStringLiteral("sheetFileDialog"));
    dialog.setWindowTitle(SpokenText(caption, script));
    dialog.setNameFilter(SpokenText(filter, script));
}

// A file the user picks to write, or the empty path when they cancel.
std::filesystem::path PickToWrite(QWidget& parent, const std::u16string& caption,
                                  const std::u16string& filter, const QString& suffix,
                                  ruler::ScriptIndex script)
{
    // The dialog lives on the stack and exec() waits for it, so the path must be taken out before
    // returning.
    QFileDialog dialog(&parent);
    Describe(dialog, caption, filter, script);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this to a name typed without a suffix: with "csv", "list" becomes "list.csv".
    dialog.setDefaultSuffix(suffix);
    // The second test keeps front() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return ToPath(dialog.selectedFiles().front());
}

}  // namespace

SheetFiles SheetFileDialogs(window::SettingsStore& store, const ruler::ScriptQuery& script)
{
    SheetFiles files;
    files.save = [&store, &script](
                     QWidget& parent, const window::Sheet& sheet,
                     const std::filesystem::path& current) -> std::optional<std::filesystem::path> {
        const ruler::ScriptIndex s = script.SelectedScript();
        const window::SheetTexts texts = window::SheetTextsIn(s);
        const std::filesystem::path file = current.empty()
                                               ? PickToWrite(parent, texts.saveAs, texts.sheetFiles,
                                                             ToQString(window::kSheetFileSuffix), s)
                                               : current;
        if (file.empty())
            return std::nullopt;
        // Being told of a problem and failing are two things: some problems still count as
        // written, and then the save goes on to the recent list and returns the path.
        const window::SheetFileProblem problem = window::SaveSheetFile(file, sheet);
        if (problem != window::SheetFileProblem::kNone)
            Tell(parent, problem, file, s);
        if (!window::IsWritten(problem))
            return std::nullopt;
        // Remembering here and forgetting in open both pass WholePath, so that an entry can be
        // matched again.
        window::RememberRecentSheet(store, text::WholePath(file));
        return text::WholePath(file);
    };
    files.open = [&store,
                  &script](QWidget& parent,
                           const std::filesystem::path& chosen) -> std::optional<OpenedSheet> {
        const ruler::ScriptIndex s = script.SelectedScript();
        const window::SheetTexts texts = window::SheetTextsIn(s);
        std::filesystem::path file = chosen;
        if (file.empty()) {
            QFileDialog dialog(&parent);
            Describe(dialog, texts.open, texts.sheetFiles, s);
            // ExistingFile allows one file only, so front() is the whole choice.
            dialog.setFileMode(QFileDialog::ExistingFile);
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            file = ToPath(dialog.selectedFiles().front());
        }
        window::SheetReading reading = window::OpenSheetFile(file);
        if (reading.problem != window::SheetFileProblem::kNone) {
            Tell(parent, reading.problem, file, s, reading.item);
            // A file that is gone, or no sheet, is offered no more.
            window::ForgetRecentSheet(store, text::WholePath(file));
            return std::nullopt;
        }
        window::RememberRecentSheet(store, text::WholePath(file));
        // The sheet is moved out, so reading must not be used after this.
        return OpenedSheet{std::move(reading.sheet), text::WholePath(file)};
    };
    // The stored strings become paths again without a look at the disk. A file that has gone is
    // noticed when it is opened, and open then drops it from the list.
    files.recent = [&store] {
        std::vector<std::filesystem::path> recent;
        for (const std::string& path : window::ReadRecentSheets(store))
            recent.push_back(text::PathOf(path));
        return recent;
    };
    // An export asks for a file every time, returns nothing and leaves the recent list alone, so
    // the sheet stays with the file it was in.
    files.exportCsv = [&script](QWidget& parent, const window::Sheet& sheet) {
        const ruler::ScriptIndex s = script.SelectedScript();
        const window::SheetTexts texts = window::SheetTextsIn(s);
        const std::filesystem::path file =
            PickToWrite(parent, texts.exportCsv, texts.csvFiles, QStringLiteral("csv"), s);
        if (file.empty())
            return;
        const window::SheetFileProblem problem = window::ExportSheetCsv(file, sheet);
        if (problem != window::SheetFileProblem::kNone)
            Tell(parent, problem, file, s);
    };
    return files;
}

}  // namespace nox::qt

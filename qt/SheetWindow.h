// The size sheet: a project's items, each dimension checked on its object's
// ruler, with the verdict in colour, the distances to the good run's edges,
// the allowed range and the nearest good sizes; the margin; a summary. It
// follows the main window's script, and a dimension chosen in it is shown in
// the main window's view.
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "qt/SheetFiles.h"
#include "ruler/Script.h"
#include "sheet/ObjectCheck.h"
#include "sheet/Sheet.h"
#include "sheet/SheetTexts.h"

class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace nox::qt {

class MillimetreBox;
class SheetItemDialog;
class SheetModel;

class SheetWindow final : public QWidget {
    Q_OBJECT
public:
    // The script is asked afresh at every FollowScript; files are the shell's
    // dialogs over the sheet file layer. A new sheet is checked with the
    // program's margin, given here and then set by the margin box.
    SheetWindow(const ruler::ScriptQuery& script, SheetFiles files, double programMarginMm,
                QWidget* parent = nullptr);

    // Sets every text in the current script and shows the sheet in it.
    void FollowScript();

    const sheet::Sheet& CurrentSheet() const { return sheet; }
    const std::filesystem::path& File() const { return file; }
    bool IsModified() const { return modified; }

    // The sheet in chosen, or in a file the user picks when chosen is empty;
    // a refused file is told about and leaves the sheet as it was.
    void Open(const std::filesystem::path& chosen);

signals:
    // The clear length of the dimension the user chose, in millimetres.
    void lengthChosen(double mm);
    // The margin the user set in the margin box: the program's margin from now on.
    void marginChosen(double mm);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Answer { kSave, kDiscard, kCancel };  // to the closing question

    // The controls, the texts and the lines of the sheet.
    void CreateControls();
    void ConnectControls();
    void Fill();
    void ShowTitle();
    void CurrentChanged(const QModelIndex& line);
    std::optional<std::size_t> CurrentIndex() const;
    void Select(std::size_t index);
    void EnableButtons();

    // Adding, changing, removing and moving items.
    void AddItem();
    void EditItem();
    void RemoveItem();
    void MoveItem(int step);
    void ItemEntered();
    void MarginChanged(double marginMm);
    // The summary, or why the margin typed is refused.
    void ShowSummary();
    void TitleEdited(const QString& title);
    void Changed();

    // Saving, opening, exporting (through files) and the closing question.
    bool Save();
    bool SaveAs();
    bool SaveTo(const std::filesystem::path& to);  // empty: to a file the user picks
    void ListRecent();
    void Export();
    void PrintPages(bool toPdf);  // SheetWindowPrinting.cpp
    Answer AskAboutChanges();
    void Replace(sheet::Sheet replacement, std::filesystem::path replacementFile);

    const ruler::ScriptQuery& scriptQuery;
    ruler::ScriptIndex script = ruler::kUnicode;
    SheetFiles files;

    double programMargin;
    sheet::Sheet sheet;
    std::filesystem::path file;  // where the sheet was opened or saved; empty for a new one
    std::vector<std::optional<sheet::ObjectCheck>> checks;
    bool modified = false;
    bool refilling = false;              // the lines are being made afresh
    std::optional<std::size_t> editing;  // the item in the dialog; none for a new one

    QTreeView* tree = nullptr;
    SheetModel* lines = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* upButton = nullptr;
    QPushButton* downButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* recentButton = nullptr;
    QMenu* recentMenu = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QLabel* marginCaption = nullptr;
    MillimetreBox* marginBox = nullptr;
    QLabel* titleCaption = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLabel* summary = nullptr;
    QLabel* note = nullptr;
    SheetItemDialog* dialog = nullptr;
};

}  // namespace nox::qt

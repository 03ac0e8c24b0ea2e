/*
 * Shows a sheet as a tree of items and their checked dimensions, and lets the user edit, save,
 * open and export it. An edit of the items or the margin changes `sheet` and then calls Changed,
 * which marks it modified and runs FollowScript, so that captions, checks and lines are all made
 * again; a title edit renews only the title bar. The line model holds pointers to the members
 * `sheet` and `checks`, so both are assigned in place and then shown again by Fill. File work goes
 * through the functions in `files`, which may be empty: their buttons are then disabled.
 */
#include "qt/SheetWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

#include "pages/PageTexts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/MillimetreBox.h"
#include "qt/NamedControl.h"
#include "qt/ScriptCaption.h"
#include "qt/ScriptText.h"
#include "qt/SheetItemDialog.h"
#include "qt/SheetModel.h"
#include "sheet/SheetCheck.h"
#include "sheet/SheetWindowTitle.h"
#include "text/PathText.h"

namespace nox::qt {
namespace {

constexpr qreal kPoints = 9;
constexpr QSize kFirstSize{1180, 520};
constexpr int kMeasuredLines = 100;

QPushButton* Button(const char* name, QWidget* parent)
{
    auto* button = NamedControl<QPushButton>(name, parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The order matters: CreateControls reads the margin from `sheet`, ConnectControls needs the
// controls and the tree's selection model, and FollowScript fills them all. Connecting after the
// margin box has its value keeps that first value from counting as a change by the user.
SheetWindow::SheetWindow(const ruler::ScriptQuery& script, SheetFiles files, double programMarginMm,
                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      scriptQuery(script),
      files(std::move(files)),
      programMargin(programMarginMm)
{
    sheet.marginMm = programMargin;
    setObjectName(QStringLiteral("sheetWindow"));
    CreateControls();
    ConnectControls();
    resize(kFirstSize);
    FollowScript();
}

void SheetWindow::CreateControls()
{
    addButton = Button("addButton", this);
    editButton = Button("editButton", this);
    removeButton = Button("removeButton", this);
    upButton = Button("upButton", this);
    downButton = Button("downButton", this);
    openButton = Button("openButton", this);
    recentButton = Button("recentButton", this);
    recentMenu = new QMenu(recentButton);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // File names are no script's texts: they are shown as the system gives them.
    recentMenu->setFont(ScriptFont(ruler::kUnicode, kPoints));
    recentButton->setMenu(recentMenu);
    saveButton = Button("saveButton", this);
    saveAsButton = Button("saveAsButton", this);
    exportButton = Button("exportButton", this);
    printButton = Button("printButton", this);
    pdfButton = Button("pdfButton", this);
    marginCaption = NamedControl<QLabel>("marginCaption", this);
    marginBox = NamedControl<MillimetreBox>("marginBox", this);
    // Range and decimals come before the value, because a spin box clamps and rounds what it is
    // given to the settings it has at that moment.
    marginBox->setRange(ruler::kMinMarginMm, ruler::kMaxMarginMm);
    marginBox->setDecimals(1);
    marginBox->setValue(sheet.marginMm);
    marginCaption->setBuddy(marginBox);
    titleCaption = NamedControl<QLabel>("titleCaption", this);
    titleEdit = NamedControl<QLineEdit>("titleEdit", this);
    // The title is kept as typed, in Unicode, as item labels are.
    titleEdit->setFont(ScriptFont(ruler::kUnicode, kPoints));
    titleCaption->setBuddy(titleEdit);

    tree = NamedControl<QTreeView>("sheetTree", this);
    lines = new SheetModel(tree);
    // Setting the model also creates the selection model that ConnectControls listens to. Fill
    // resets this same model instead of setting another, so that connection lasts.
    tree->setModel(lines);
    tree->setRootIsDecorated(true);
    // With uniform heights the view measures one row and takes it for the rest, which keeps a long
    // sheet quick to lay out. It holds only while all lines are equally high.
    tree->setUniformRowHeights(true);
    tree->setAlternatingRowColors(true);
    // Every column as wide as its texts, the meanings too: the window scrolls sideways.
    tree->header()->setStretchLastSection(false);
    // The widths follow the lines in sight and some around them: measuring
    // every line of a long sheet would cost as much as filling it.
    tree->header()->setResizeContentsPrecision(kMeasuredLines);
    summary = NamedControl<QLabel>("summary", this);
    note = NamedControl<QLabel>("traditionNote", this);
    // One dialog serves both adding and changing; `editing` tells ItemEntered which of the two it
    // was.
    dialog = new SheetItemDialog(this);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {addButton, editButton, removeButton, upButton, downButton})
        buttons->addWidget(w);
    buttons->addSpacing(24);
    for (QWidget* w :
         {openButton, recentButton, saveButton, saveAsButton, exportButton, printButton, pdfButton})
        buttons->addWidget(w);
    buttons->addStretch();
    // What the whole sheet is checked and saved with: its title and margin.
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(titleCaption);
    titleRow->addWidget(titleEdit, 1);
    titleRow->addSpacing(24);
    titleRow->addWidget(marginCaption);
    titleRow->addWidget(marginBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(buttons);
    layout->addWidget(tree, 1);
    layout->addWidget(summary);
    layout->addWidget(note);
}

void SheetWindow::ConnectControls()
{
    connect(addButton, &QPushButton::clicked, this, &SheetWindow::AddItem);
    connect(editButton, &QPushButton::clicked, this, &SheetWindow::EditItem);
    connect(removeButton, &QPushButton::clicked, this, &SheetWindow::RemoveItem);
    connect(upButton, &QPushButton::clicked, this, [this] { MoveItem(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { MoveItem(+1); });
    connect(openButton, &QPushButton::clicked, this, [this] { Open({}); });
    connect(recentMenu, &QMenu::aboutToShow, this, &SheetWindow::ListRecent);
    connect(saveButton, &QPushButton::clicked, this, &SheetWindow::Save);
    connect(saveAsButton, &QPushButton::clicked, this, &SheetWindow::SaveAs);
    // textEdited comes only from the user's typing, so Replace can set the title of an opened
    // sheet without marking it modified. The margin box's valueChanged has no such distinction,
    // which is why Replace blocks its signals.
    connect(titleEdit, &QLineEdit::textEdited, this, &SheetWindow::TitleEdited);
    connect(exportButton, &QPushButton::clicked, this, &SheetWindow::Export);
    connect(printButton, &QPushButton::clicked, this, [this] { PrintPages(false); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { PrintPages(true); });
    connect(marginBox, &QDoubleSpinBox::valueChanged, this, &SheetWindow::MarginChanged);
    connect(marginBox, &MillimetreBox::typed, this, &SheetWindow::ShowSummary);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SheetWindow::CurrentChanged);
    // Works on a dimension's line too: CurrentIndex gives the item it belongs to.
    connect(tree, &QTreeView::activated, this, &SheetWindow::EditItem);
    connect(dialog, &QDialog::accepted, this, &SheetWindow::ItemEntered);
}

// The script is read first, since ShowTitle and Fill use the member. The window's font is set
// before Fill, which hands the tree's font to the model for the verdicts.
void SheetWindow::FollowScript()
{
    script = scriptQuery.SelectedScript();
    const sheet::SheetTexts texts = sheet::SheetTextsIn(script);
    setFont(ScriptFont(script, kPoints));
    ShowTitle();
    setAccessibleName(SpokenText(texts.title, script));
    Caption(*addButton, texts.add, script);
    Caption(*editButton, texts.edit, script);
    Caption(*removeButton, texts.remove, script);
    Caption(*upButton, texts.moveUp, script);
    Caption(*downButton, texts.moveDown, script);
    Caption(*openButton, texts.open, script);
    Caption(*recentButton, texts.recent, script);
    Caption(*saveButton, texts.save, script);
    Caption(*saveAsButton, texts.saveAs, script);
    Caption(*exportButton, texts.exportCsv, script);
    const pages::PageTexts pageTexts = pages::PageTextsIn(script);
    Caption(*printButton, pageTexts.print, script);
    Caption(*pdfButton, pageTexts.exportPdf, script);
    Caption(*marginCaption, texts.margin, script);
    // A field's name would otherwise be read from its caption's drawing codes.
    marginBox->setAccessibleName(SpokenText(texts.margin, script));
    Caption(*note, texts.traditionNote, script);
    Caption(*titleCaption, texts.sheetTitle, script);
    titleEdit->setAccessibleName(SpokenText(texts.sheetTitle, script));
    // Header cells, too, are spoken without their drawing codes.
    lines->SetHeadings(texts.headings, script);
    // A hidden dialog needs nothing here, as Start gives it the script each time it is opened.
    if (dialog->isVisible())
        dialog->FollowScript(script);
    Fill();
}

// A title bar keeps the system font, as the main window's does.
void SheetWindow::ShowTitle()
{
    // Only the file's name is shown, without its folders; a sheet that has no file yet passes an
    // empty name.
    setWindowTitle(ToQString(
        sheet::SheetWindowTitle(sheet.title, text::ShownPath(file.filename()), modified, script)));
}

// The whole sheet again: a change of one item can change the default
// labels, the summary and, with the margin, every line. The lines are made
// as the view shows them.
void SheetWindow::Fill()
{
    checks = sheet::CheckSheet(sheet);
    refilling = true;  // refilling chooses no dimension
    // The current line is read before Show, because resetting the model clears it. It is
    // remembered by position, not by item, so callers that move or remove items call Select
    // afterwards.
    const std::optional<std::size_t> current = CurrentIndex();
    const QModelIndex was = tree->currentIndex();
    const int currentDimension =
        was.isValid() ? was.siblingAtColumn(0).data(SheetModel::kDimensionRole).toInt()
                      : SheetModel::kItemLine;
    lines->Show(sheet, checks, script, LocaleDecimalMark(), tree->font());
    tree->expandAll();
    for (int column = 0; column < lines->columnCount(); ++column)
        tree->resizeColumnToContents(column);
    if (current && *current < sheet.items.size()) {
        QModelIndex line = lines->LineOf(*current);
        // An edit can leave the item with fewer dimensions, or with no check and so none. If
        // dimension 1 was current and one line remains, 1 < 1 fails and the item's own line
        // becomes current instead.
        if (currentDimension != SheetModel::kItemLine && currentDimension < lines->rowCount(line))
            line = lines->LineOf(*current, currentDimension);
        tree->setCurrentIndex(line);
    }
    refilling = false;
    // CurrentChanged did nothing during the refill, so the buttons are brought up to date here.
    ShowSummary();
    EnableButtons();
}

// Counts the checks as they stand without checking again. It also runs when something is typed in
// the margin box, so that a problem with the typed text shows at once.
void SheetWindow::ShowSummary()
{
    const std::u16string text =
        sheet::SheetStatusText(sheet::CountVerdicts(checks), marginBox->Problem(), script);
    summary->setText(ShownText(text, script));
    summary->setAccessibleName(SpokenText(text, script));
}

void SheetWindow::CurrentChanged(const QModelIndex& line)
{
    // Without this, putting the current line back in Fill would emit lengthChosen again after
    // every edit or change of script.
    if (refilling)
        return;
    EnableButtons();
    // An item's own line has no parent and stands for no single length, so it emits nothing.
    if (!line.isValid() || !line.parent().isValid())
        return;
    // The model answers the item and dimension roles in column 0 only, whichever column was
    // clicked.
    const QModelIndex first = line.siblingAtColumn(0);
    const std::size_t index = first.data(SheetModel::kItemRole).toULongLong();
    const int dimension = first.data(SheetModel::kDimensionRole).toInt();
    if (index < checks.size() && checks[index])
        emit lengthChosen(checks[index]->dimensions[std::size_t(dimension)].clearMm);
}

// The item's index, whether its own line or one of its dimensions is current; nothing when no line
// is.
std::optional<std::size_t> SheetWindow::CurrentIndex() const
{
    const QModelIndex line = tree->currentIndex();
    if (!line.isValid())
        return std::nullopt;
    return line.siblingAtColumn(0).data(SheetModel::kItemRole).toULongLong();
}

// Call it after Changed, when the model has been reset to the new sheet. An index past the last
// item gives an invalid line and leaves the current one alone.
void SheetWindow::Select(std::size_t index)
{
    if (const QModelIndex line = lines->LineOf(index); line.isValid())
        tree->setCurrentIndex(line);
}

void SheetWindow::EnableButtons()
{
    const std::optional<std::size_t> current = CurrentIndex();
    editButton->setEnabled(current.has_value());
    removeButton->setEnabled(current.has_value());
    upButton->setEnabled(current && *current > 0);
    // Adding 1 on the left avoids size() - 1, which would wrap round on an empty sheet. With 3
    // items, index 1 can move down (2 < 3) and index 2 cannot.
    downButton->setEnabled(current && *current + 1 < sheet.items.size());
    openButton->setEnabled(bool(files.open));
    // An entry of the recent list is opened through files.open, so the list is of no use without
    // it.
    recentButton->setEnabled(files.open && files.recent);
    saveButton->setEnabled(bool(files.save));
    saveAsButton->setEnabled(bool(files.save));
    exportButton->setEnabled(bool(files.exportCsv) && !sheet.items.empty());
    // An empty sheet has no pages worth printing, as it has no lines to export.
    printButton->setEnabled(!sheet.items.empty());
    pdfButton->setEnabled(!sheet.items.empty());
}

// Adding, changing, removing and moving items.

void SheetWindow::AddItem()
{
    editing.reset();
    sheet::SheetItem item;
    // The catalogue must hold at least one object, as front() of an empty container is undefined.
    item.objectKey = sheet::ObjectCatalogue().front().key;
    dialog->Start(item, sheet, true, script);
    dialog->open();
}

void SheetWindow::EditItem()
{
    editing = CurrentIndex();
    if (!editing)
        return;
    dialog->Start(sheet.items[*editing], sheet, false, script);
    // open() returns at once and makes the dialog modal to this window. The user therefore cannot
    // move or remove items meanwhile, and `editing` still fits when ItemEntered runs.
    dialog->open();
}

void SheetWindow::ItemEntered()
{
    const std::size_t index = sheet::PutSheetItem(sheet, dialog->Item(), editing);
    Changed();
    Select(index);
}

void SheetWindow::RemoveItem()
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    // With a dimension's line current, this removes the whole item.
    const std::optional<std::size_t> next = sheet::RemoveSheetItem(sheet, *current);
    Changed();
    if (next)
        Select(*next);
}

void SheetWindow::MoveItem(int step)
{
    const std::optional<std::size_t> current = CurrentIndex();
    if (!current)
        return;
    const std::optional<std::size_t> moved = sheet::MoveSheetItem(sheet, *current, step);
    if (!moved)
        return;
    Changed();
    Select(*moved);
}

void SheetWindow::MarginChanged(double marginMm)
{
    sheet.marginMm = marginMm;
    // Only a margin the user sets here is remembered; one that comes with an opened file is not,
    // since Replace blocks the box's signals. closeEvent starts the emptied sheet with this value.
    programMargin = marginMm;
    emit marginChosen(marginMm);
    Changed();
}

// Only the title changes: the lines stay as they are.
void SheetWindow::TitleEdited(const QString& title)
{
    sheet.title = title.toStdU16String();
    modified = true;
    ShowTitle();
}

void SheetWindow::Changed()
{
    // Set before FollowScript, because the title bar shows it.
    modified = true;
    FollowScript();
}

// Saving, opening, exporting and the closing question: what the file layer
// does is behind `files`; this part only keeps `modified` right.

bool SheetWindow::Save() { return SaveTo(file); }

bool SheetWindow::SaveAs() { return SaveTo({}); }

// An empty path names no file; Save passes one as well while the sheet has none. False means
// nothing was saved: `file` and `modified` stay as they were, and Open and closeEvent then keep
// the sheet.
bool SheetWindow::SaveTo(const std::filesystem::path& to)
{
    if (!files.save)
        return false;
    const std::optional<std::filesystem::path> saved = files.save(*this, sheet, to);
    if (!saved)
        return false;
    file = *saved;
    modified = false;
    FollowScript();
    return true;
}

// chosen: a file of the recent list; empty to let the user pick one.
void SheetWindow::Open(const std::filesystem::path& chosen)
{
    if (!files.open)
        return;
    if (modified) {
        const Answer answer = AskAboutChanges();
        // Save runs only on that answer, and if it fails the opening is given up, so the changes
        // are not lost.
        if (answer == Answer::kCancel || (answer == Answer::kSave && !Save()))
            return;
    }
    // Until a sheet is really returned the present one stays, still marked modified, even after
    // the answer to discard it.
    if (std::optional<OpenedSheet> opened = files.open(*this, chosen))
        Replace(std::move(opened->sheet), std::move(opened->file));
}

void SheetWindow::ListRecent()
{
    // The list is rebuilt each time the menu is about to show; clear() deletes the old actions,
    // and their connections go with them.
    recentMenu->clear();
    if (!files.recent)
        return;
    for (const std::filesystem::path& recent : files.recent()) {
        QAction* action = recentMenu->addAction(ToQString(text::ShownPath(recent)));
        // The path is captured by value, since the loop's reference is gone by the time the action
        // is triggered.
        connect(action, &QAction::triggered, this, [this, recent] { Open(recent); });
    }
}

void SheetWindow::Export()
{
    if (files.exportCsv)
        files.exportCsv(*this, sheet);
}

void SheetWindow::Replace(sheet::Sheet replacement, std::filesystem::path replacementFile)
{
    sheet = std::move(replacement);
    file = std::move(replacementFile);
    modified = false;
    // Otherwise setValue would run MarginChanged, which would mark the new sheet modified and take
    // its margin for the program's.
    const QSignalBlocker quiet(marginBox);
    marginBox->setValue(sheet.marginMm);
    // A refused entry belonged to the old sheet; it is forgotten before FollowScript, whose
    // summary would still report it.
    marginBox->ForgetProblem();
    titleEdit->setText(ToQString(sheet.title));
    // Otherwise Fill would make the line at the old position current in the new sheet.
    tree->setCurrentIndex({});  // no current line to keep
    FollowScript();
}

SheetWindow::Answer SheetWindow::AskAboutChanges()
{
    const sheet::SheetTexts texts = sheet::SheetTextsIn(script);
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("unsavedQuestion"));
    box.setFont(ScriptFont(script, kPoints));
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(SpokenText(texts.title, script));
    box.setText(ShownText(texts.unsavedQuestion, script));
    box.setAccessibleName(SpokenText(texts.unsavedQuestion, script));
    // The box's own label would give a screen reader the drawing codes.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(SpokenText(texts.unsavedQuestion, script));
    const auto answer = [&](const std::u16string& text, QMessageBox::ButtonRole role,
                            const char* name) {
        QPushButton* button = box.addButton(ShownText(text, script), role);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(SpokenText(text, script));
        return button;
    };
    // Without a save function the button is left out, and Cancel becomes the default.
    QPushButton* save =
        files.save ? answer(texts.saveAnswer, QMessageBox::AcceptRole, "saveAnswer") : nullptr;
    QPushButton* discard =
        answer(texts.discardAnswer, QMessageBox::DestructiveRole, "discardAnswer");
    QPushButton* cancel = answer(texts.cancelAnswer, QMessageBox::RejectRole, "cancelAnswer");
    box.setDefaultButton(save != nullptr ? save : cancel);
    // Escape and the box's close button count as Cancel, so nothing is lost by dismissing the
    // question.
    box.setEscapeButton(cancel);
    box.exec();
    // The null test matters when there is no save button: a null clickedButton() would otherwise
    // equal it and be taken for Save.
    if (box.clickedButton() == save && save != nullptr)
        return Answer::kSave;
    if (box.clickedButton() == discard)
        return Answer::kDiscard;
    return Answer::kCancel;
}

void SheetWindow::closeEvent(QCloseEvent* event)
{
    if (modified) {
        switch (AskAboutChanges()) {
        case Answer::kSave:
            // A save that fails or is called off keeps the window open with its changes.
            if (!Save()) {
                event->ignore();
                return;
            }
            break;
        case Answer::kDiscard:
            // Closing a widget hides it unless it is set to be deleted, so the sheet is emptied
            // here; otherwise the discarded items would be back when the window is shown again.
            Replace({.title = {}, .marginMm = programMargin, .items = {}}, {});
            break;
        case Answer::kCancel:
            event->ignore();
            return;
        }
    }
    event->accept();
}

}  // namespace nox::qt

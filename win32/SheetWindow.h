// The size sheet: a project's items, each dimension checked on its object's
// ruler, with the verdict in colour, the distances to the good run's edges,
// the allowed range and the nearest good sizes; the margin; a summary. It
// follows the main window's script, and a dimension chosen in it is shown in
// the main window's view. Made hidden once the main window is drawn, then
// shown and hidden; an unsaved sheet is never dropped without asking.
#pragma once

#include "win32/PlainWindows.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ruler/Script.h"
#include "sheet/ObjectCheck.h"
#include "sheet/Sheet.h"
#include "sheet/SheetFileProblem.h"
#include "sheet/SheetListLines.h"
#include "sheet/SheetTexts.h"
#include "win32/GdiHandle.h"
#include "win32/NumberBox.h"
#include "win32/WindowBase.h"
#include "window/SettingsStore.h"

namespace nox::win32 {

class SheetItemDialog;

class SheetWindow final : public WindowBase {
public:
    // The script is asked afresh at every FollowScript; the store keeps the
    // files used last. lengthChosen gets the clear length (mm) of a
    // dimension the user chose. A new sheet is checked with the program's
    // margin, given here; marginChosen gets the one the user sets in the
    // margin box, the program's margin from then on.
    SheetWindow(HINSTANCE instance, HWND owner, const ruler::ScriptQuery& script,
                window::SettingsStore& store, double programMarginMm,
                std::function<void(double)> lengthChosen, std::function<void(double)> marginChosen);
    ~SheetWindow() override;

    // Places the window and gives it its texts and its lines, once; Show
    // does it first when it is not done yet.
    void Load();
    void Show();
    // Sets every text in the current script and shows the sheet in it.
    void FollowScript();
    // Hides the window, after the question when the sheet has unsaved
    // changes; false when the user kept it open.
    bool Close();
    // SheetFiles.cpp: the sheet in chosen, or in a file the user picks when
    // chosen is empty; a refused file is told about and changes nothing.
    void Open(const std::filesystem::path& chosen);

    // Tab among the controls, Enter on a line to edit it, and the item dialog's keys.
    bool PreviewMessage(MSG& message);

private:
    enum class Answer { kSave, kDiscard, kCancel };  // to the closing question

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int code);
    LRESULT OnListNotice(NMHDR& notice);

    // SheetWindow.cpp: the controls, their fonts and places.
    void CreateControls(HINSTANCE instance);
    void CreateFonts(ruler::ScriptIndex script);
    void LayOut();
    void EnableButtons();
    void PassFocusOn(HWND from);

    // SheetTitle.cpp: the sheet's title as typed, and the window's title.
    void ShowTitle();
    void TitleEdited();

    // SheetList.cpp: the lines of the sheet, their looks and the chosen line.
    void CreateList(HINSTANCE instance);
    void SetHeadings();
    void Fill();
    const sheet::SheetLine& LineTexts(std::size_t line);
    HFONT CellFont(std::size_t line, std::size_t column) const;
    void FitColumns();
    void WidenColumns(std::size_t first, std::size_t end, bool headings);
    void WidenForShownLines();
    void WidenColumnsInSight();
    void GiveLine(LVITEMW& asked);
    LRESULT DrawLine(NMLVCUSTOMDRAW& draw);
    void LineChosen(int line);
    std::optional<std::size_t> CurrentIndex() const;
    void Select(std::size_t item, int dimension);

    // SheetItems.cpp: adding, changing, removing and moving items; the margin.
    void LoadItemDialog();  // made when Add or Edit first needs it
    void AddItem();
    void EditItem();
    void ItemEntered(sheet::SheetItem item);
    void RemoveItem();
    void MoveItem(int step);
    void MarginTyped();
    void Changed();
    // SheetList.cpp: the summary, or why the margin typed is refused.
    void ShowSummary();

    // SheetFiles.cpp: saving, opening, the files used last, exporting, the
    // closing question.
    bool Save();
    bool SaveAs();
    void ShowRecent();
    void Export();
    Answer AskAboutChanges();
    void Replace(sheet::Sheet replacement, std::filesystem::path replacementFile);
    // item: the one the problem is in, for a file read.
    void Tell(sheet::SheetFileProblem problem, const std::filesystem::path& file,
              std::size_t item = 0);
    void Remember(const std::filesystem::path& file);
    void Forget(const std::filesystem::path& file);

    // SheetPrinting.cpp: the sheet on paper, through the print dialog with
    // printer chosen first (the default printer when null).
    void Print(const wchar_t* printer);

    HINSTANCE moduleInstance;
    const ruler::ScriptQuery& scriptQuery;
    window::SettingsStore& settingsStore;
    std::function<void(double)> onLengthChosen;
    std::function<void(double)> onMarginChosen;
    double programMargin;
    double marginBeforeTyping = 0;  // the sheet's margin when the margin box took the focus
    ruler::ScriptIndex shownScript = ruler::kUnicode;

    sheet::Sheet sheet;
    std::filesystem::path sheetFile;  // where the sheet was opened or saved; empty for a new one
    std::vector<std::optional<sheet::ObjectCheck>> checks;
    std::vector<sheet::SheetListLine> lines;
    // The texts of the line the list asked for last.
    std::optional<std::pair<std::size_t, sheet::SheetLine>> shownLine;
    std::vector<int> columnWidths;  // as fitted and widened, in pixels
    int shownTop = 0;               // the first line in sight when the columns were last looked at
    // Posted to widen the columns for the lines in sight.
    static constexpr UINT kWidenColumnsMessage = WM_APP + 1;
    bool modified = false;
    bool loaded = false;                 // placed, and its texts given
    bool filling = false;                // the window's own changes of its list and boxes
    std::optional<std::size_t> editing;  // the item in the dialog; none for a new one
    HWND lastFocus = nullptr;            // the control that had the focus when the window was left

    HWND list = nullptr;
    HWND addButton = nullptr;
    HWND editButton = nullptr;
    HWND removeButton = nullptr;
    HWND upButton = nullptr;
    HWND downButton = nullptr;
    HWND openButton = nullptr;
    HWND recentButton = nullptr;
    HWND saveButton = nullptr;
    HWND saveAsButton = nullptr;
    HWND exportButton = nullptr;
    HWND printButton = nullptr;
    HWND pdfButton = nullptr;
    HWND marginCaption = nullptr;
    std::unique_ptr<NumberBox> marginBox;
    HWND titleCaption = nullptr;
    HWND titleEdit = nullptr;
    HWND summaryLabel = nullptr;
    HWND note = nullptr;
    std::unique_ptr<SheetItemDialog> dialog;

    // The script's font, and its looks for a verdict: bold on an item's
    // line, underlined near an edge.
    FontHandle textFont;
    FontHandle unicodeFont;                  // the title's, kept as typed
    std::array<FontHandle, 4> verdictFonts;  // [bold * 2 + underline]
};

}  // namespace nox::win32

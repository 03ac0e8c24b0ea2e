// SheetWindow: saving, opening, the files used last, the CSV export and the
// closing question, through the system's file dialogs and the sheet file
// layer. A refused file is told in the current script and changes nothing.
#include "win32/PlainWindows.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "text/PathText.h"
#include "win32/SheetWindow.h"
#include "win32/SystemFunction.h"
#include "win32/WideText.h"
#include "window/AccessibleText.h"
#include "window/SheetFile.h"
#include "window/SheetFileType.h"
#include "window/StoredSettings.h"

namespace nox::win32 {

namespace {

constexpr UINT kFirstRecentId = 1;
constexpr std::size_t kLongestPath = 32768;

// Boxes and file dialogs are drawn in the system's font, which shows a TCVN3
// text's codes as other letters: they are given its Unicode form.
std::wstring SystemText(const std::u16string& text, ruler::ScriptIndex script)
{
    return WideString(window::AccessibleText(text, script));
}

// A filter of one kind of file: "Bảng kích thước (*.json)" and its pattern.
std::wstring Filter(const std::u16string& name, ruler::ScriptIndex script, const wchar_t* pattern)
{
    std::wstring filter = SystemText(name, script);
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    return filter;
}

// The dialogs' patterns of a sheet, separated as Windows wants them.
std::wstring SheetPatterns()
{
    std::wstring patterns = WideString(window::kSheetFilePatterns);
    std::replace(patterns.begin(), patterns.end(), L' ', L';');
    return patterns;
}

// A file the user picks, or the empty path when they cancel.
std::filesystem::path Pick(HWND owner, bool toWrite, const std::u16string& title,
                           const std::wstring& filter, const wchar_t* suffix,
                           ruler::ScriptIndex script)
{
    std::wstring file(kLongestPath, L'\0');
    const std::wstring caption = SystemText(title, script);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = caption.c_str();
    dialog.lpstrDefExt = suffix;
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST
                   | (toWrite ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    static const auto getSaveFileName =
        SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    static const auto getOpenFileName =
        SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    const auto pick = toWrite ? getSaveFileName : getOpenFileName;
    if (pick == nullptr || !pick(&dialog))
        return {};
    file.resize(wcslen(file.c_str()));
    return std::filesystem::path(file);
}

}  // namespace

// A name that is no text cannot be kept in the settings, nor offered again.
void SheetWindow::Remember(const std::filesystem::path& file)
{
    window::RememberRecentSheet(settingsStore, file);
}

void SheetWindow::Forget(const std::filesystem::path& file)
{
    window::ForgetRecentSheet(settingsStore, file);
}

// The layer's one line for a problem.
void SheetWindow::Tell(window::SheetFileProblem problem, const std::filesystem::path& file,
                       std::size_t item)
{
    const std::u16string message =
        window::SheetFileMessage(problem, text::ShownPath(file.filename()), shownScript, item);
    MessageBoxW(hwnd, SystemText(message, shownScript).c_str(),
                SystemText(window::SheetTextsIn(shownScript).title, shownScript).c_str(),
                MB_OK | MB_ICONWARNING);
}

bool SheetWindow::Save()
{
    const window::SheetTexts texts = window::SheetTextsIn(shownScript);
    const std::filesystem::path file =
        sheetFile.empty() ? Pick(hwnd, true, texts.saveAs,
                                 Filter(texts.sheetFiles, shownScript, SheetPatterns().c_str()),
                                 Wide(window::kSheetFileSuffix).data(), shownScript)
                          : sheetFile;
    if (file.empty())
        return false;
    const window::SheetFileProblem problem = window::SaveSheetFile(file, sheet);
    if (problem != window::SheetFileProblem::kNone)
        Tell(problem, file);
    if (!window::IsWritten(problem))
        return false;
    sheetFile = text::WholePath(file);
    Remember(sheetFile);
    modified = false;
    FollowScript();
    return true;
}

// To a file the user picks, even when the sheet is in one: Save without a
// file to keep it in, which picks one. The sheet stays in its file when
// they cancel or saving fails.
bool SheetWindow::SaveAs()
{
    std::filesystem::path kept = std::exchange(sheetFile, {});
    if (Save())
        return true;
    sheetFile = std::move(kept);
    return false;
}

// chosen: a file of the recent list; empty to let the user pick one.
void SheetWindow::Open(const std::filesystem::path& chosen)
{
    if (modified) {
        const Answer answer = AskAboutChanges();
        if (answer == Answer::kCancel || (answer == Answer::kSave && !Save()))
            return;
    }
    const window::SheetTexts texts = window::SheetTextsIn(shownScript);
    std::filesystem::path file =
        chosen.empty() ? Pick(hwnd, false, texts.open,
                              Filter(texts.sheetFiles, shownScript, SheetPatterns().c_str()),
                              nullptr, shownScript)
                       : chosen;
    if (file.empty())
        return;
    window::SheetReading reading = window::OpenSheetFile(file);
    if (reading.problem != window::SheetFileProblem::kNone) {
        Tell(reading.problem, file, reading.item);
        // A file that is gone, or no sheet, is offered no more.
        Forget(text::WholePath(file));
        return;
    }
    Remember(text::WholePath(file));
    Replace(std::move(reading.sheet), text::WholePath(file));
}

// The files used last, under the button, the most recent first.
void SheetWindow::ShowRecent()
{
    const std::vector<std::string> recent = window::ReadRecentSheets(settingsStore);
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const std::wstring path = WideString(text::ShownPath(text::PathOf(recent[i])));
        AppendMenuW(menu, MF_STRING, kFirstRecentId + i, path.c_str());
    }
    RECT button{};
    GetWindowRect(recentButton, &button);
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN,
                                         button.left, button.bottom, 0, hwnd, nullptr));
    DestroyMenu(menu);
    if (chosen >= kFirstRecentId && chosen - kFirstRecentId < recent.size())
        Open(text::PathOf(recent[chosen - kFirstRecentId]));
}

void SheetWindow::Export()
{
    const window::SheetTexts texts = window::SheetTextsIn(shownScript);
    const std::filesystem::path file =
        Pick(hwnd, true, texts.exportCsv, Filter(texts.csvFiles, shownScript, L"*.csv"), L"csv",
             shownScript);
    if (file.empty())
        return;
    const window::SheetFileProblem problem = window::ExportSheetCsv(file, sheet);
    if (problem != window::SheetFileProblem::kNone)
        Tell(problem, file);
}

void SheetWindow::Replace(window::Sheet replacement, std::filesystem::path replacementFile)
{
    sheet = std::move(replacement);
    sheetFile = std::move(replacementFile);
    modified = false;
    filling = true;
    marginBox->SetValue(sheet.marginMm);
    SetWindowTextU16(titleEdit, sheet.title);
    filling = false;
    ListView_DeleteAllItems(list);  // no current line to keep
    lines.clear();
    FollowScript();
}

// Save, Discard or Cancel, in the layer's words.
SheetWindow::Answer SheetWindow::AskAboutChanges()
{
    const window::SheetTexts texts = window::SheetTextsIn(shownScript);
    const std::wstring title = SystemText(texts.title, shownScript);
    const std::wstring question = SystemText(texts.unsavedQuestion, shownScript);
    const std::wstring save = SystemText(texts.saveAnswer, shownScript);
    const std::wstring discard = SystemText(texts.discardAnswer, shownScript);
    const std::wstring cancel = SystemText(texts.cancelAnswer, shownScript);
    const std::array<TASKDIALOG_BUTTON, 3> buttons{{
        {IDYES, save.c_str()},
        {IDNO, discard.c_str()},
        {IDCANCEL, cancel.c_str()},
    }};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = hwnd;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = question.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = IDYES;
    int pressed = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr)))
        return Answer::kCancel;
    switch (pressed) {
    case IDYES:
        return Answer::kSave;
    case IDNO:
        return Answer::kDiscard;
    default:
        return Answer::kCancel;
    }
}

}  // namespace nox::win32

// MainWindow: the script options, the current script and the script switch.
#include "win32/GoodSizeDialog.h"
#include "win32/MainWindow.h"
#include "win32/SheetWindow.h"
#include "win32/WideText.h"
#include "window/MainTexts.h"

namespace nox::win32 {

namespace {

bool IsChecked(HWND option) { return SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

ruler::ScriptIndex MainWindow::SelectedScript() const
{
    if (IsChecked(option1[0]))
        return ruler::kNoAccents;
    if (IsChecked(option1[1]))
        return ruler::kUnicode;
    return ruler::kTcvn3;
}

// Every caption. The window caption and the first option keep the system's
// and the labels' font, so their TCVN3 forms read as Latin-1 letters.
void MainWindow::CaptionForScript(ruler::ScriptIndex script)
{
    const window::MainTexts texts = window::MainTextsIn(script);
    SetWindowTextU16(hwnd, texts.caption);
    for (std::size_t i = 0; i < option1.size(); ++i)
        SetWindowTextU16(option1[i], texts.option1[i]);
    for (HWND unit : {label1, label2, label3})
        SetWindowTextU16(unit, texts.unit);
    SetWindowTextU16(label4, texts.input);
    SetWindowTextU16(label5, texts.authorLink);
    SetWindowTextU16(label6, texts.fontLink);
    // Controls that show no text of their own are named by it, for a screen reader.
    SetWindowTextU16(ptBox->Handle(), texts.ptBoxName);
    SetWindowTextU16(hScroll, texts.hScrollName);
    CaptionScriptMenus(script);
}

void MainWindow::SwitchScript()
{
    CaptionForScript(SelectedScript());
    FitOptions();
    if (sheet)
        sheet->FollowScript();
    if (goodSizes)
        goodSizes->FollowScript(SelectedScript());
    Ruler();
}

}  // namespace nox::win32

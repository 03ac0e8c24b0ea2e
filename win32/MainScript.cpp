// MainWindow: the script options, the current script and the script switch.
#include "win32/ControlIds.h"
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

// The caption of a control, by its identifier; the scroll bar, which shows no
// text of its own, is named by it, for a screen reader. Empty for the others.
const std::u16string& MainWindow::ControlText(const window::MainTexts& texts, int id)
{
    static const std::u16string none;
    switch (id) {
    case kOption1Id:
    case kOption1Id + 1:
    case kOption1Id + 2:
        return texts.option1[static_cast<std::size_t>(id - kOption1Id)];
    case kLabel1Id:
    case kLabel2Id:
    case kLabel3Id:
        return texts.unit;
    case kLabel4Id:
        return texts.input;
    case kLabel5Id:
        return texts.authorLink;
    case kLabel6Id:
        return texts.fontLink;
    case kHScrollId:
        return texts.hScrollName;
    default:
        return none;
    }
}

// Every caption. The window caption and the first option keep the system's
// and the labels' font, so their TCVN3 forms read as Latin-1 letters.
void MainWindow::CaptionForScript(ruler::ScriptIndex script)
{
    const window::MainTexts texts = window::MainTextsIn(script);
    SetWindowTextU16(hwnd, texts.caption);
    for (HWND control : {option1[0], option1[1], option1[2], label1, label2, label3, label4, label5,
                         label6, hScroll})
        SetWindowTextU16(control, ControlText(texts, GetDlgCtrlID(control)));
    // The view, too, shows no text of its own.
    SetWindowTextU16(ptBox->Handle(), texts.ptBoxName);
    CaptionScriptMenus(script);
}

// Tab comes into the options at the checked one, as in a dialog's group.
void MainWindow::TabStopOnChecked()
{
    for (HWND option : option1) {
        const LONG_PTR style = GetWindowLongPtrW(option, GWL_STYLE);
        const LONG_PTR tabStop = IsChecked(option) ? WS_TABSTOP : 0;
        if ((style & WS_TABSTOP) != tabStop)
            SetWindowLongPtrW(option, GWL_STYLE, (style & ~LONG_PTR{WS_TABSTOP}) | tabStop);
    }
}

void MainWindow::SwitchScript()
{
    TabStopOnChecked();
    CaptionForScript(SelectedScript());
    FitOptions();
    if (sheet)
        sheet->FollowScript();
    if (goodSizes)
        goodSizes->FollowScript(SelectedScript());
    Ruler();
}

}  // namespace nox::win32

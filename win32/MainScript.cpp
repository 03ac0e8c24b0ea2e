// MainWindow: the script options, the current script and the script switch.
#include "ruler/ScriptCodec.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

namespace nox::win32 {

namespace {

bool IsChecked(HWND option) { return SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

ruler::ScriptIndex MainWindow::SelectedScript() const
{
    if (IsChecked(option1_[0]))
        return ruler::kNoAccents;
    if (IsChecked(option1_[1]))
        return ruler::kUnicode;
    return ruler::kTcvn3;
}

// The window caption and the first option follow the script; both keep the
// system's font, so their TCVN3 forms read as Latin-1 letters.
void MainWindow::CaptionForScript(ruler::ScriptIndex) {}

void MainWindow::SwitchScript()
{
    CaptionForScript(SelectedScript());
    Ruler();
}

}  // namespace nox::win32

// Main: the script options, the current script and the script switch.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

#include "qt/DimensionBox.h"
#include "qt/GoodTableDialog.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/Main.h"
#include "qt/MarkerReading.h"
#include "qt/QtText.h"
#include "qt/RulerBox.h"
#include "qt/ScriptText.h"
#include "qt/SheetWindow.h"
#include "qt/SpokenMenuItem.h"
#include "window/MainTexts.h"
#include "window/PageTexts.h"
#include "window/SheetTexts.h"

namespace nox::qt {

ruler::ScriptIndex Main::SelectedScript() const
{
    if (Option1[0]->isChecked())
        return ruler::kNoAccents;
    if (Option1[1]->isChecked())
        return ruler::kUnicode;
    return ruler::kTcvn3;
}

// Every caption and accessible name. The window caption and the first option
// keep the system font, so their TCVN3 forms read as Latin-1 letters.
void Main::CaptionForScript(ruler::ScriptIndex script)
{
    const window::MainTexts texts = window::MainTextsIn(script);
    setWindowTitle(ToQString(texts.caption));
    setAccessibleName(ToQString(texts.captionName));
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i]->setText(ToQString(texts.option1[i]));
        Option1[i]->setAccessibleName(ToQString(texts.option1Names[i]));
    }
    for (QLabel* unit : {Label1, Label2, Label3})
        unit->setText(ToQString(texts.unit));
    Label4->setText(ToQString(texts.input));
    Label5->setText(ToQString(texts.authorLink));
    Label5->setAccessibleName(ToQString(texts.authorLinkName));
    Label6->setText(ToQString(texts.fontLink));
    Label6->setAccessibleName(ToQString(texts.fontLinkName));
    tbDim0->setAccessibleName(ToQString(texts.tbDim0Name));
    tbDim->setAccessibleName(ToQString(texts.tbDimName));
    tbDim1->setAccessibleName(ToQString(texts.tbDim1Name));
    ptBox->setAccessibleName(ToQString(texts.ptBoxName));
    HScroll->setAccessibleName(ToQString(texts.hScrollName));
    sttPanel1->setAccessibleName(ToQString(texts.markerReadingName));
    sttPanel2->setAccessibleName(ToQString(texts.pointerReadoutName));
    // The menu item is drawn in the script's font; "&About" and "&Exit" are
    // ASCII, which reads the same in either font.
    const window::SheetTexts sheetTexts = window::SheetTextsIn(script);
    mnSheet->setText(ShownText(sheetTexts.menu, script));
    mnSheet->setFont(ScriptFont(script, menuBar()->font().pointSizeF()));
    // Read from the caption, its name would be the drawing codes; the mnemonic's '&' is not said.
    SetSpokenName(*mnSheet, SpokenText(sheetTexts.menu, script).remove(QLatin1Char('&')));
    mnTable->setText(ShownText(window::PageTextsIn(script).tableMenu, script));
    mnTable->setFont(mnSheet->font());
    SetSpokenName(
        *mnTable,
        SpokenText(window::PageTextsIn(script).tableMenu, script).remove(QLatin1Char('&')));
    FitOptions();
}

void Main::SwitchScript()
{
    CaptionForScript(SelectedScript());
    if (sheet)
        sheet->FollowScript();
    if (table)
        table->FollowScript();
    Ruler();
}

void Main::FillRulerCaptions() { rulerCaptions = window::MakeRulerCaptions(LocaleDecimalMark()); }

}  // namespace nox::qt

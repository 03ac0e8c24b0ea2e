// Main: the script options, the current script and the script switch.
#include <QLocale>
#include <QRadioButton>

#include "ruler/ScriptCodec.h"
#include "qt/Main.h"

namespace nox {

namespace {

QString Form(const std::u16string& threeForm, ruler::ScriptIndex script)
{
    return QString::fromStdU16String(ruler::FormOf(threeForm, script));
}

}  // namespace

ruler::ScriptIndex Main::SelectedScript() const
{
    if (Option1[0]->isChecked())
        return ruler::kNoAccents;
    if (Option1[1]->isChecked())
        return ruler::kUnicode;
    return ruler::kTcvn3;
}

// The window caption and the first option follow the script; both keep the
// system font, so their TCVN3 forms read as Latin-1 letters.
void Main::CaptionForScript(ruler::ScriptIndex script)
{
    static const std::u16string windowCaption = ruler::ThreeFormText(u"Nox - Tra thước Lỗ Ban");
    static const std::u16string firstOption = ruler::ThreeFormText(u"Không dấu");
    setWindowTitle(Form(windowCaption, script));
    Option1[0]->setText(Form(firstOption, script));
    FitOptions();
}

void Main::SwitchScript()
{
    CaptionForScript(SelectedScript());
    Ruler();
}

void Main::FillRulerCaptions()
{
    const char16_t separator = QLocale().decimalPoint().at(0).unicode();
    rulerCaptions = window::MakeRulerCaptions(separator);
}

}  // namespace nox

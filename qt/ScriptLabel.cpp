#include "qt/ScriptLabel.h"

#include "fonts/Fonts.h"

namespace nox {

ScriptLabel::ScriptLabel(qreal pointSize, QWidget* parent) : QLabel(parent), pointSize(pointSize)
{
    LoadFonts();
}

void ScriptLabel::SetScriptText(const QString& text, ruler::ScriptIndex script)
{
    scriptText = text;
    setFont(ScriptFont(script, pointSize));
    setText(script == ruler::kTcvn3 ? Tcvn3DrawingText(text) : text);
}

}  // namespace nox

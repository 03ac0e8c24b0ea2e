#include "qt/ScriptLabel.h"

#include "qt/QtText.h"
#include "fonts/Fonts.h"
#include "window/AccessibleText.h"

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
    // A label's text is its accessible name, and the drawing codes read as nonsense.
    setAccessibleName(
        ToQString(window::AccessibleText(text.toStdU16String(), script)));
}

}  // namespace nox

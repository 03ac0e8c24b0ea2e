#include "qt/ScriptLabel.h"

#include "qt/Fonts.h"
#include "qt/ScriptText.h"

namespace nox::qt {

ScriptLabel::ScriptLabel(qreal pointSize, QWidget* parent) : QLabel(parent), pointSize(pointSize) {}

void ScriptLabel::SetScriptText(const QString& text, ruler::ScriptIndex script)
{
    scriptText = text;
    setFont(ScriptFont(script, pointSize));
    setText(ShownText(text, script));
    // A label's text is its accessible name, and the drawing codes read as nonsense.
    setAccessibleName(SpokenText(text.toStdU16String(), script));
}

}  // namespace nox::qt

// A label's or a button's caption in one of the three scripts, as it is shown
// and as a screen reader hears it.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <string>

#include "qt/ScriptText.h"

namespace nox::qt {

inline void Caption(QWidget& widget, const std::u16string& text, ruler::ScriptIndex script)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(ShownText(text, script));
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(ShownText(text, script));
    widget.setAccessibleName(SpokenText(text, script));
}

}  // namespace nox::qt

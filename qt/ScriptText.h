// A text of one of the three scripts as a widget shows it in ScriptFont: a
// TCVN3 text through the TCVN3 font's drawing codes (see qt/Fonts.h), the
// others as they are; and what a screen reader is given for it.
#pragma once

#include <QString>
#include <string_view>

#include "qt/Fonts.h"
#include "qt/QtText.h"
#include "ruler/Script.h"
#include "window/AccessibleText.h"

namespace nox::qt {

inline QString ShownText(const QString& text, ruler::ScriptIndex script)
{
    return script == ruler::kTcvn3 ? Tcvn3DrawingText(text) : text;
}

inline QString ShownText(std::u16string_view text, ruler::ScriptIndex script)
{
    return ShownText(ToQString(text), script);
}

inline QString SpokenText(std::u16string_view text, ruler::ScriptIndex script)
{
    return ToQString(window::AccessibleText(text, script));
}

}  // namespace nox::qt

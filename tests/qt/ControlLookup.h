// What the Qt shell's tests look up: a control by its name, and a text as
// a control in a script shows it.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "qt/Fonts.h"
#include "qt/QtText.h"
#include "ruler/ScriptCodec.h"

namespace nox::qt::test {

template <typename T> T* Child(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

inline QString Shown(std::u16string_view unicode, ruler::ScriptIndex script)
{
    const std::u16string text = ruler::InScript(unicode, script);
    return script == ruler::kTcvn3 ? Tcvn3DrawingText(ToQString(text)) : ToQString(text);
}

}  // namespace nox::qt::test

// Creates a control that carries its designed name, so the form's controls
// can be found by name (QObject::findChild) as they are in the design.
#pragma once

#include <QString>
#include <utility>

namespace nox::qt {

template <typename Control, typename... Arguments>
Control* NamedControl(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace nox::qt

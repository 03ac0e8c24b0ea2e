// A menu bar item whose caption is drawn through the TCVN3 font's drawing
// codes: Qt would give a screen reader those codes as its name, read from the
// caption. Such an item is named by the readable form given here instead.
#pragma once

class QAction;
class QString;

namespace nox::qt {

// The name a screen reader is given for action, a menu bar's item, from now
// on whatever its caption; set before anything asks for the item.
void SetSpokenName(QAction& action, const QString& name);

}  // namespace nox::qt

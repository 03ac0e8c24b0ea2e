// The fonts of the view and of the TCVN3 texts.
#pragma once

#include <QFont>
#include <QString>

#include "ruler/Script.h"

namespace nox {

// Registers the embedded fonts with the application; call once after the
// QApplication exists (later calls do nothing).
void LoadFonts();

// "Nox TCVN3 Sans": DejaVu Sans whose character map shows each TCVN3 code as
// its Vietnamese letter.
QString Tcvn3FontFamily();

// DejaVu Sans, embedded so that the view looks the same everywhere.
QString SansFontFamily();

// The font for Vietnamese text in a script: the TCVN3 font for script 2,
// DejaVu Sans otherwise, both at pointSize.
QFont ScriptFont(ruler::ScriptIndex script, qreal pointSize);

}  // namespace nox

// The fonts of the view and of the TCVN3 texts.
#pragma once

#include <QFont>
#include <QString>

#include "ruler/Script.h"

namespace nox::qt {

// Registers the embedded fonts with the application. The program's entry
// calls it once, after the application exists and before any window is
// made; later calls do nothing.
void LoadFonts();

// "Nox TCVN3 Sans": DejaVu Sans whose character map shows each TCVN3 code as
// its Vietnamese letter.
QString Tcvn3FontFamily();

// A TCVN3 text as it is to be drawn or measured in the TCVN3 font: every code
// from 0x80 up moved to U+F000 + code, where the font shows the same letter.
// Qt gives some Latin-1 codes a meaning of their own: it never draws U+00AD
// (soft hyphen), which is the TCVN3 code of "ư", and breaks lines at others;
// to it the private-use codes are plain letters. ASCII is left as it is.
QString Tcvn3DrawingText(const QString& tcvn3);

// DejaVu Sans, embedded so that the view looks the same everywhere.
QString SansFontFamily();

// The font for Vietnamese text in a script: the TCVN3 font for script 2,
// DejaVu Sans otherwise, both at pointSize.
QFont ScriptFont(ruler::ScriptIndex script, qreal pointSize);

}  // namespace nox::qt

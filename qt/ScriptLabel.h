// A label whose text is in one of the three scripts and is shown in the font
// that reads that script. A TCVN3 text is kept as it is and drawn through the
// TCVN3 font's drawing codes, since Qt would hide or break lines at some of
// its codes (U+00AD, the TCVN3 "ư", is a soft hyphen to Qt). A screen reader
// is given the text in Unicode.
#pragma once

#include <QLabel>
#include <QString>

#include "ruler/Script.h"

namespace nox::qt {

class ScriptLabel : public QLabel {
    Q_OBJECT
public:
    ScriptLabel(qreal pointSize, QWidget* parent);

    void SetScriptText(const QString& text, ruler::ScriptIndex script);
    QString ScriptText() const { return scriptText; }  // as set, in its script

private:
    qreal pointSize;
    QString scriptText;
};

}  // namespace nox::qt

// A combo box whose items are texts of one of the three scripts. Each item
// keeps what a screen reader is given (plain Unicode, which is also what
// currentText() gives) and shows what the script's font draws: a TCVN3 text
// through the font's drawing codes, both in the closed box and in its list.
#pragma once

#include <QComboBox>
#include <string_view>

#include "ruler/Script.h"

namespace nox::qt {

class ScriptComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit ScriptComboBox(QWidget* parent = nullptr);

    void SetItemText(int index, std::u16string_view text, ruler::ScriptIndex script);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nox::qt

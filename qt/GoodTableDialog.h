// The table of good sizes: a ruler (or all three), from and to in
// millimetres, printed or written as PDF. The form is read by the behaviour
// layer, which also says what is wrong with it.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "ruler/Script.h"
#include "window/GoodTableForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nox::qt {

class GoodTableDialog final : public QDialog {
    Q_OBJECT
public:
    // marginMm gives the margin in force when a table is drawn.
    GoodTableDialog(const ruler::ScriptQuery& script, std::function<double()> marginMm,
                    QWidget* parent = nullptr);

    // Sets every text in the current script.
    void FollowScript();

    // The form as it stands; tells what is wrong in the dialog.
    std::optional<window::GoodTableRequest> Request();

private:
    void PrintPages(bool toPdf);

    const ruler::ScriptQuery& scriptQuery;
    std::function<double()> marginMm;
    ruler::ScriptIndex script = ruler::kUnicode;
    QLabel* rulerCaption = nullptr;
    QComboBox* rulerBox = nullptr;
    QLabel* fromCaption = nullptr;
    QLineEdit* fromBox = nullptr;
    QLabel* toCaption = nullptr;
    QLineEdit* toBox = nullptr;
    QLabel* problem = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* closeButton = nullptr;
};

}  // namespace nox::qt

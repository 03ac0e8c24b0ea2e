// The dialog in which one item of the sheet is entered or changed: its label,
// its object, its sizes, and for an opening whether they are the rough
// opening, with the frame and the slack. It accepts only an item that can be
// checked.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "ruler/Script.h"
#include "sheet/Sheet.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace nox::qt {

class MillimetreBox;
class ScriptComboBox;

class SheetItemDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr std::size_t kMostDimensions = 3;

    explicit SheetItemDialog(QWidget* parent);

    // Shows item for editing; a new item without a label takes the default
    // label of each object chosen until the user types a label of their own.
    void Start(const sheet::SheetItem& item, const sheet::Sheet& sheet, bool isNew,
               ruler::ScriptIndex script);
    void FollowScript(ruler::ScriptIndex script);

    // The item as entered: the sizes up to the last one given.
    sheet::SheetItem Item() const;

private:
    void ObjectChosen();
    void Recheck();
    const sheet::CatalogueObject* ChosenObject() const;

    ruler::ScriptIndex script = ruler::kUnicode;
    sheet::Sheet sheet;  // for the default labels
    bool defaultLabel = false;

    QLineEdit* labelEdit = nullptr;
    ScriptComboBox* objectBox = nullptr;
    QComboBox* rulerBox = nullptr;
    QCheckBox* roughBox = nullptr;
    MillimetreBox* frameBox = nullptr;
    MillimetreBox* slackBox = nullptr;
    std::array<QLabel*, kMostDimensions> lengthLabels{};
    std::array<MillimetreBox*, kMostDimensions> lengthBoxes{};
    QLabel* labelCaption = nullptr;
    QLabel* objectCaption = nullptr;
    QLabel* rulerCaption = nullptr;
    QLabel* frameCaption = nullptr;
    QLabel* slackCaption = nullptr;
    QLabel* notCheckable = nullptr;  // also why a typed size is refused
    QLabel* centimetreHint = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

}  // namespace nox::qt

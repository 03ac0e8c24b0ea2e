/*
 * Edits one item of a sheet in a form that fits itself to the chosen object. Start loads an item,
 * and Item builds one from the boxes again. A change of object goes through ObjectChosen, which
 * shows the boxes that object needs and calls FollowScript for their captions; changes of ruler
 * and sizes go straight to Recheck. Recheck reads the form through Item and decides whether OK can
 * be pressed. The object and ruler lists are filled in the order of their tables, and FollowScript
 * relies on equal indexes.
 */
#include "qt/SheetItemDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/LocaleDecimalMark.h"
#include "qt/MillimetreBox.h"
#include "qt/NamedControl.h"
#include "qt/ScriptComboBox.h"
#include "qt/ScriptText.h"
#include "ruler/RulerKinds.h"
#include "ruler/Units.h"
#include "sheet/ObjectCheck.h"
#include "sheet/SheetTexts.h"
#include "text/OneDecimal.h"

namespace nox::qt {
namespace {

constexpr qreal kPoints = 9;
// A length of the sheet: up to 100 m, to the tenth of a millimetre; 0 is "not given".
constexpr double kLongestMm = 100'000;
// In millimetres, so frame and slack go up to 1 m.
constexpr double kWidestFrameMm = 1'000;
constexpr int kDecimals = 1;
const QString kNotGiven = QStringLiteral("\u2013");

// The range starts at 0 because Qt shows a special value text only at the minimum, and the length
// boxes show "not given" there.
MillimetreBox* SizeBox(const char* name, double maximum, QWidget* parent)
{
    auto* box = NamedControl<MillimetreBox>(name, parent);
    box->setRange(0, maximum);
    box->setDecimals(kDecimals);
    return box;
}

}  // namespace

SheetItemDialog::SheetItemDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sheetItemDialog"));
    setWindowModality(Qt::WindowModal);
    labelEdit = NamedControl<QLineEdit>("labelEdit", this);
    // Labels are kept in Unicode whatever the script, and typed as Unicode.
    labelEdit->setFont(ScriptFont(ruler::kUnicode, kPoints));
    objectBox = NamedControl<ScriptComboBox>("objectBox", this);
    // The items get their keys now and their names in FollowScript. ChosenObject finds the object
    // by the key, so it does not depend on the script.
    for (const sheet::CatalogueObject& object : sheet::ObjectCatalogue())
        objectBox->addItem(QString(), QString::fromStdString(object.key));
    rulerBox = NamedControl<QComboBox>("rulerBox", this);
    // The length is kept as the item's data, by which Start and ObjectChosen find a ruler.
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        rulerBox->addItem(QString(), kind.length);
    // Made in the order of the form, which is the order of the Tab key.
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        const std::string name = "lengthBox" + std::to_string(i);
        lengthBoxes[i] = SizeBox(name.c_str(), kLongestMm, this);
        // Only the lengths show a dash at 0; frame and slack show the number.
        lengthBoxes[i]->setSpecialValueText(kNotGiven);
    }
    roughBox = NamedControl<QCheckBox>("roughBox", this);
    frameBox = SizeBox("frameBox", kWidestFrameMm, this);
    slackBox = SizeBox("slackBox", kWidestFrameMm, this);
    notCheckable = NamedControl<QLabel>("notCheckable", this);
    centimetreHint = NamedControl<QLabel>("centimetreHint", this);
    buttons = NamedControl<QDialogButtonBox>("buttons",
                                             QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    labelCaption = new QLabel(this);
    objectCaption = new QLabel(this);
    rulerCaption = new QLabel(this);
    form->addRow(labelCaption, labelEdit);
    form->addRow(objectCaption, objectBox);
    form->addRow(rulerCaption, rulerBox);
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        lengthLabels[i] = new QLabel(this);
        form->addRow(lengthLabels[i], lengthBoxes[i]);
    }
    form->addRow(roughBox);
    frameCaption = new QLabel(this);
    slackCaption = new QLabel(this);
    form->addRow(frameCaption, frameBox);
    form->addRow(slackCaption, slackBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(notCheckable);
    layout->addWidget(centimetreHint);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textEdited is sent for the user's typing but not for setText, so a label filled in by
    // ObjectChosen keeps the flag. Until the user types, each newly chosen object brings its own
    // default label; after that the typed one stays.
    connect(labelEdit, &QLineEdit::textEdited, this, [this] { defaultLabel = false; });
    // Connected only now, because the first addItem already makes index 0 current, and
    // ObjectChosen would then have run before the other controls were made.
    connect(objectBox, &QComboBox::currentIndexChanged, this, &SheetItemDialog::ObjectChosen);
    connect(rulerBox, &QComboBox::currentIndexChanged, this, &SheetItemDialog::Recheck);
    connect(roughBox, &QCheckBox::toggled, this, &SheetItemDialog::Recheck);
    for (MillimetreBox* box : lengthBoxes) {
        // valueChanged is silent while the value stays the same, so the box's own signal for
        // typing is followed too.
        connect(box, &QDoubleSpinBox::valueChanged, this, &SheetItemDialog::Recheck);
        connect(box, &MillimetreBox::typed, this, &SheetItemDialog::Recheck);
    }
    for (MillimetreBox* box : {frameBox, slackBox}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &SheetItemDialog::Recheck);
        connect(box, &MillimetreBox::typed, this, &SheetItemDialog::Recheck);
    }
}

void SheetItemDialog::Start(const sheet::SheetItem& item, const sheet::Sheet& current, bool isNew,
                            ruler::ScriptIndex newScript)
{
    // The sheet and defaultLabel must be set before the object is chosen, since ObjectChosen makes
    // the default label from them.
    sheet = current;
    FollowScript(newScript);
    defaultLabel = isNew && item.label.empty();
    labelEdit->setText(ToQString(item.label));
    // findData gives -1 for a key that is not in the catalogue; the first object is then shown.
    const int object = objectBox->findData(QString::fromStdString(item.objectKey));
    objectBox->setCurrentIndex(object >= 0 ? object : 0);
    ObjectChosen();  // also when the object is the one shown last
    // This follows ObjectChosen, which would set the boxes of unused dimensions back to 0. Lengths
    // the item lacks become 0: with the single length 900, the first box gets 900 and the rest 0.
    for (std::size_t i = 0; i < kMostDimensions; ++i)
        lengthBoxes[i]->setValue(i < item.lengthsMm.size() ? item.lengthsMm[i] : 0);
    roughBox->setChecked(item.rough);
    frameBox->setValue(item.frame.frameMm);
    slackBox->setValue(item.frame.slackMm);
    // Problems left from earlier typing are dropped before the last Recheck reads them, or they
    // could keep OK disabled for the new item.
    for (MillimetreBox* box : lengthBoxes)
        box->ForgetProblem();
    frameBox->ForgetProblem();
    slackBox->ForgetProblem();
    // Comes after ObjectChosen, so that the item's own ruler wins. A length that is not in the
    // list leaves the ruler as it is.
    const int ruler = rulerBox->findData(item.chosenRuler);
    if (ruler >= 0)
        rulerBox->setCurrentIndex(ruler);
    Recheck();
    labelEdit->setFocus();
}

void SheetItemDialog::FollowScript(ruler::ScriptIndex newScript)
{
    script = newScript;
    const sheet::SheetTexts texts = sheet::SheetTextsIn(script);
    // The children take this font over, but labelEdit keeps the one set on it in the constructor.
    setFont(ScriptFont(script, kPoints));
    // A title bar has the system font, which has no TCVN3 letters.
    setWindowTitle(SpokenText(texts.itemTitle, script));
    setAccessibleName(SpokenText(texts.itemTitle, script));
    // A field gets its caption's text as its name, which it would otherwise
    // read from the caption's drawing codes.
    const auto caption = [this](QWidget* widget, const std::u16string& text,
                                QWidget* field = nullptr) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ShownText(text, script));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(ShownText(text, script));
        widget->setAccessibleName(SpokenText(text, script));
        if (field != nullptr)
            field->setAccessibleName(SpokenText(text, script));
    };
    caption(labelCaption, texts.label, labelEdit);
    caption(objectCaption, texts.object, objectBox);
    caption(rulerCaption, texts.ruler, rulerBox);
    caption(roughBox, texts.rough);
    caption(frameCaption, texts.frame, frameBox);
    caption(slackCaption, texts.slack, slackBox);
    // Qt's own captions for the standard buttons are replaced, so that they follow the script too.
    caption(buttons->button(QDialogButtonBox::Ok), texts.ok);
    caption(buttons->button(QDialogButtonBox::Cancel), texts.cancel);
    const std::vector<sheet::CatalogueObject>& catalogue = sheet::ObjectCatalogue();
    // Item i of the box is entry i of the catalogue. Sorting the box or adding an item elsewhere
    // would put names on the wrong keys.
    for (int i = 0; i < objectBox->count(); ++i)
        objectBox->SetItemText(i, catalogue[std::size_t(i)].name[script], script);
    for (int i = 0; i < rulerBox->count(); ++i) {
        // A length of 522 mm reads "52.2 cm", or "52,2 cm" where the locale's mark is a comma.
        // Only the text changes; the item's data stays the number.
        const double length = ruler::kRulerKinds[std::size_t(i)].length;
        rulerBox->setItemText(
            i, ToQString(text::OneDecimal(length / ruler::kMmPerCm, LocaleDecimalMark()))
                   + QStringLiteral(" cm"));
    }
    // These captions depend on the object as well as the script, which is why ObjectChosen calls
    // this method. Dimensions beyond kMostDimensions have no box and are passed over.
    if (const sheet::CatalogueObject* object = ChosenObject()) {
        for (std::size_t i = 0; i < object->dimensions.size() && i < kMostDimensions; ++i)
            caption(lengthLabels[i], object->dimensions[i].name[script] + u" (mm):",
                    lengthBoxes[i]);
    }
    Recheck();  // its line and hint in the script
}

sheet::SheetItem SheetItemDialog::Item() const
{
    sheet::SheetItem item;
    item.label = labelEdit->text().toStdU16String();
    const sheet::CatalogueObject* object = ChosenObject();
    item.objectKey = object != nullptr ? object->key : std::string();
    // The boxes of dimensions the object does not have stay at 0.
    for (const MillimetreBox* box : lengthBoxes)
        item.lengthsMm.push_back(box->TypedValue());
    // Only zeros at the end go, since a length's place says which dimension it is: 900, 0, 300, 0
    // becomes 900, 0, 300.
    while (!item.lengthsMm.empty() && item.lengthsMm.back() == 0)
        item.lengthsMm.pop_back();
    // A tick can remain in the disabled box after a change of object, so it counts only for an
    // opening.
    const bool opening = object != nullptr && object->measured == sheet::Measured::kClear;
    item.rough = opening && roughBox->isChecked();
    item.frame = {frameBox->TypedValue(), slackBox->TypedValue()};
    // Where the object sets the ruler itself, chosenRuler keeps its default value.
    if (object != nullptr && object->rulerChosenByUser)
        item.chosenRuler = rulerBox->currentData().toDouble();
    return item;
}

const sheet::CatalogueObject* SheetItemDialog::ChosenObject() const
{
    // Null when the key is not found, as with no current item, whose data reads as an empty
    // string. The callers test for it.
    return sheet::FindObject(objectBox->currentData().toString().toStdString());
}

void SheetItemDialog::ObjectChosen()
{
    const sheet::CatalogueObject* object = ChosenObject();
    if (object == nullptr)
        return;
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        const bool used = i < object->dimensions.size();
        lengthLabels[i]->setHidden(!used);
        lengthBoxes[i]->setHidden(!used);
        // A size left from the object before would otherwise stay in a hidden box and reach Item.
        // The change may run Recheck halfway through; the call at the end settles the result.
        if (!used)
            lengthBoxes[i]->setValue(0);
    }
    const bool opening = object->measured == sheet::Measured::kClear;
    // Disabled but not emptied, so the values are still there when the user goes back to an
    // opening.
    for (QWidget* widget : std::initializer_list<QWidget*>{roughBox, frameBox, slackBox})
        widget->setEnabled(opening);
    rulerBox->setEnabled(object->rulerChosenByUser);
    // An object with its own ruler shows that one. Where the user chooses, the ruler shown last
    // stays as the starting choice.
    if (!object->rulerChosenByUser)
        rulerBox->setCurrentIndex(rulerBox->findData(object->ruler));
    if (defaultLabel)
        labelEdit->setText(ToQString(sheet::NewItemLabel(sheet, *object)));
    FollowScript(script);  // the dimensions' names
    Recheck();
}

// What the boxes hold: why a typed size is refused, or that the item cannot
// be checked; and a size that looks like centimetres.
void SheetItemDialog::Recheck()
{
    const sheet::SheetItem item = Item();
    // Only whether the check gives a result matters here; the result itself is not used.
    const bool checkable =
        sheet::CheckObject(sheet::EntryOf(item), ruler::kDefaultMarginMm).has_value();
    // The boxes the object has.
    const sheet::CatalogueObject* object = ChosenObject();
    // Boxes the object does not use are left out, so that a refused text in a hidden or disabled
    // box cannot block OK with a reason the user could not put right.
    std::vector<text::NumberProblem> problems;
    for (std::size_t i = 0;
         object != nullptr && i < object->dimensions.size() && i < kMostDimensions; ++i)
        problems.push_back(lengthBoxes.at(i)->Problem());
    if (object != nullptr && object->measured == sheet::Measured::kClear) {
        problems.push_back(frameBox->Problem());
        problems.push_back(slackBox->Problem());
    }
    const std::u16string problem = sheet::ItemProblemText(problems, checkable, script);
    // The one text drives both the button and the line below the form: OK is disabled exactly when
    // a reason is shown.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.empty());
    notCheckable->setText(ShownText(problem, script));
    notCheckable->setAccessibleName(SpokenText(problem, script));
    notCheckable->setVisible(!problem.empty());
    // The hint is advice only and leaves OK as it is.
    const std::u16string hint = sheet::CentimetreHint(item, script, LocaleDecimalMark());
    centimetreHint->setText(ShownText(hint, script));
    centimetreHint->setAccessibleName(SpokenText(hint, script));
    centimetreHint->setVisible(!hint.empty());
}

}  // namespace nox::qt

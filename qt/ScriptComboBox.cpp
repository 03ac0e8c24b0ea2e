/*
 * Keeps two texts for each item: the spoken one as the combo box's own text and the drawn one
 * under a private role, which the list's delegate and the closed box's painting put in its place.
 */
#include "qt/ScriptComboBox.h"

#include <QStylePainter>
#include <QStyledItemDelegate>

#include "qt/ScriptText.h"

namespace nox::qt {
namespace {

constexpr int kShownRole = Qt::UserRole + 100;

// The list shows each item's drawn text rather than its spoken one.
class ShownTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base call, which fills the option with the spoken text.
        option->text = index.data(kShownRole).toString();
    }
};

}  // namespace

ScriptComboBox::ScriptComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ShownTextDelegate(this));
}

void ScriptComboBox::SetItemText(int index, std::u16string_view text, ruler::ScriptIndex script)
{
    setItemText(index, SpokenText(text, script));
    setItemData(index, ShownText(text, script), kShownRole);
}

void ScriptComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Only the option handed to the style is changed; currentText() still gives the spoken text.
    option.currentText = currentData(kShownRole).toString();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace nox::qt

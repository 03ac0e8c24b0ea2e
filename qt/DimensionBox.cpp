#include "qt/DimensionBox.h"

#include <QApplication>
#include <QFocusEvent>

namespace nox::qt {

void DimensionBox::focusOutEvent(QFocusEvent* event)
{
    // The application already names the control that takes the focus; none
    // when the window itself loses it.
    const QWidget* next = QApplication::focusWidget();
    if (next != nullptr && next != this && next->window() == window())
        emit focusMovedOn();
    QLineEdit::focusOutEvent(event);
}

}  // namespace nox::qt

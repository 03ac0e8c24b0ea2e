// The dimension box (tbDim): a line edit that tells when the focus leaves it
// for another control of its own window.
#pragma once

#include <QLineEdit>

class QFocusEvent;

namespace nox::qt {

class DimensionBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    // Sent as the focus goes, before the control that takes it acts on the
    // click that gave it the focus.
    void focusMovedOn();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace nox::qt

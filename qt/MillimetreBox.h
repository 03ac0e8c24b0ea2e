// A spin box of millimetres whose typed text the layer reads: one '.' or ','
// is the decimal mark in every locale, and a text that groups thousands or
// has two marks is refused, the box keeping the value it had and telling
// why until the user types again. What is typed becomes the box's value when
// the user is done with it (Enter, or leaving the box), so that the start of
// a refused text ("1.234" of "1.234,5") is never taken on the way.
#pragma once

#include <QDoubleSpinBox>

#include "text/LocaleNumber.h"

namespace nox::qt {

class MillimetreBox final : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit MillimetreBox(QWidget* parent = nullptr);

    // Why the text last typed is no value of the box; kNone for a number,
    // out of the box's range or not, and for an empty text.
    text::NumberProblem Problem() const { return problem; }
    // The number the text shows while it is typed, where the box would take
    // it; else the value the box keeps.
    double TypedValue() const;
    // For a value set by the program, over what the user typed.
    void ForgetProblem();

signals:
    // Each change the user types.
    void typed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    // Nothing: the spin box's own fixup drops group separators, "1.234,5" becoming 1.2345.
    void fixup(QString& input) const override;

private:
    void Typed(const QString& text);

    text::NumberProblem problem = text::NumberProblem::kNone;
};

}  // namespace nox::qt

#include "qt/MillimetreBox.h"

#include <QLineEdit>

#include "qt/LocaleDecimalMark.h"

namespace nox::qt {
namespace {

window::NumberReading Read(const QString& text)
{
    return window::ReadNumber(text.toStdU16String(), LocaleDecimalMark());
}

}  // namespace

MillimetreBox::MillimetreBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setKeyboardTracking(false);
    connect(lineEdit(), &QLineEdit::textEdited, this, &MillimetreBox::Typed);
}

double MillimetreBox::TypedValue() const
{
    QString text = lineEdit()->text();
    int end = 0;
    return validate(text, end) == QValidator::Acceptable ? valueFromText(text) : value();
}

void MillimetreBox::ForgetProblem() { problem = window::NumberProblem::kNone; }

void MillimetreBox::Typed(const QString& text)
{
    problem = Read(text).problem;
    if (problem == window::NumberProblem::kEmpty || text == specialValueText())
        problem = window::NumberProblem::kNone;
    emit typed();
}

// Any text may be typed on the way to a number; only a number in range is taken.
QValidator::State MillimetreBox::validate(QString& input, int& /*pos*/) const
{
    if (!specialValueText().isEmpty() && input == specialValueText())
        return QValidator::Acceptable;
    const window::NumberReading reading = Read(input);
    const bool taken = reading.problem == window::NumberProblem::kNone && reading.value >= minimum()
                       && reading.value <= maximum();
    return taken ? QValidator::Acceptable : QValidator::Intermediate;
}

void MillimetreBox::fixup(QString& /*input*/) const {}

double MillimetreBox::valueFromText(const QString& text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    return Read(text).value;
}

}  // namespace nox::qt

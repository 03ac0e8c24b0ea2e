/*
 * Judges and converts the typed text with one number reader, so that validate, valueFromText and
 * the stored problem agree. Typing refreshes the problem at each change, while the spin box takes
 * the value only when editing is done.
 */
#include "qt/MillimetreBox.h"

#include <QLineEdit>

#include "qt/LocaleDecimalMark.h"

namespace nox::qt {
namespace {

text::NumberReading Read(const QString& text)
{
    return text::ReadNumber(text.toStdU16String(), LocaleDecimalMark());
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
    // The text is converted only once validate accepts it: in a box of 0 to 50, "30" gives 30,
    // while "60" gives the value the box already has.
    return validate(text, end) == QValidator::Acceptable ? valueFromText(text) : value();
}

void MillimetreBox::ForgetProblem() { problem = text::NumberProblem::kNone; }

void MillimetreBox::Typed(const QString& text)
{
    problem = Read(text).problem;
    if (problem == text::NumberProblem::kEmpty || text == specialValueText())
        problem = text::NumberProblem::kNone;
    emit typed();
}

// Any text may be typed on the way to a number; only a number in range is taken.
QValidator::State MillimetreBox::validate(QString& input, int& /*pos*/) const
{
    // Without the isEmpty test, a box that has no special text would accept an empty text as its
    // minimum.
    if (!specialValueText().isEmpty() && input == specialValueText())
        return QValidator::Acceptable;
    const text::NumberReading reading = Read(input);
    const bool taken = reading.problem == text::NumberProblem::kNone && reading.value >= minimum()
                       && reading.value <= maximum();
    // Intermediate rather than Invalid, since Qt drops a keystroke that makes the text Invalid.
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

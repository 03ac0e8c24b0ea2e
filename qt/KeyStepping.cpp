#include "qt/KeyStepping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWidget>
#include <utility>

namespace nox::qt {

KeyStepping::KeyStepping(QWidget& window, QScrollBar& scroll, const window::ViewState& view,
                         MarkerQuery markerMm, MarginQuery marginMm)
    : QObject(&window),
      window(window),
      scroll(scroll),
      view(view),
      markerMm(std::move(markerMm)),
      marginMm(std::move(marginMm))
{
    // On the application the filter sees a key before the control with the focus.
    qApp->installEventFilter(this);
}

KeyStepping::~KeyStepping() { qApp->removeEventFilter(this); }

bool KeyStepping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window || !window.isActiveWindow())
        return false;
    const auto& key = *static_cast<const QKeyEvent*>(event);
    if (watched == &scroll && ScrollBarArrow(key))
        return true;
    const std::optional<window::KeyStep> step = StepOf(key);
    if (!step)
        return false;
    Apply(*step);
    return true;
}

std::optional<window::KeyStep> KeyStepping::StepOf(const QKeyEvent& key)
{
    using window::KeyStride;
    // The keypad's arrows and page keys count as well.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift)
        return std::nullopt;
    const KeyStride arrowStride = shift ? KeyStride::Centimetre : KeyStride::Millimetre;
    switch (key.key()) {
    case Qt::Key_Up:
        return window::KeyStep{arrowStride, +1};
    case Qt::Key_Down:
        return window::KeyStep{arrowStride, -1};
    case Qt::Key_PageDown:
        return shift ? std::nullopt : std::optional(window::KeyStep{KeyStride::GoodOnAll, +1});
    case Qt::Key_PageUp:
        return shift ? std::nullopt : std::optional(window::KeyStep{KeyStride::GoodOnAll, -1});
    default:
        return std::nullopt;
    }
}

void KeyStepping::Apply(const window::KeyStep& step)
{
    const std::optional<int> value = window::KeyStepScrollValue(
        step, markerMm(), view.viewOrigin, view.twipsPerMm, scroll.maximum(), marginMm());
    // The scroll bar's change handler redraws only when the value changes, so
    // a key at an end does nothing.
    if (value)
        scroll.setValue(*value);
}

// Qt 6.4's sliders take Left and Right through invertedControls, which a
// QScrollBar sets so that the wheel and Page Down raise its value; on a
// horizontal bar that makes Right lower it. The bar's own single steps, the
// right way round, undo that; its other keys and the wheel stay as they are.
bool KeyStepping::ScrollBarArrow(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right)
        return false;
    const bool raises = (key.key() == Qt::Key_Right) != scroll.isRightToLeft();
    scroll.triggerAction(raises ? QAbstractSlider::SliderSingleStepAdd
                                : QAbstractSlider::SliderSingleStepSub);
    return true;
}

}  // namespace nox::qt

#include "qt/KeyStepping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ruler/GoodSizes.h"
#include "qt/Main.h"
#include "qt/MarkerReading.h"

namespace nox {

namespace {

constexpr double kMillimetreStrideMm = 1;
constexpr double kCentimetreStrideMm = 10;

}  // namespace

KeyStepping::KeyStepping(QWidget& window, QScrollBar& scroll, const window::ViewState& view,
                         MarkerQuery markerMm)
    : QObject(&window), window_(window), scroll_(scroll), view_(view), markerMm_(std::move(markerMm))
{
    // On the application the filter sees a key before the control with the focus.
    qApp->installEventFilter(this);
}

KeyStepping::~KeyStepping()
{
    qApp->removeEventFilter(this);
}

bool KeyStepping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_ || !window_.isActiveWindow())
        return false;
    const std::optional<Move> move = MoveOf(*static_cast<const QKeyEvent*>(event));
    if (!move)
        return false;
    Apply(*move);
    return true;
}

std::optional<KeyStepping::Move> KeyStepping::MoveOf(const QKeyEvent& key)
{
    // The keypad's arrows and page keys count as well.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift)
        return std::nullopt;
    const Stride arrowStride = shift ? Stride::Centimetre : Stride::Millimetre;
    switch (key.key()) {
    case Qt::Key_Up:
        return Move{arrowStride, +1};
    case Qt::Key_Down:
        return Move{arrowStride, -1};
    case Qt::Key_PageDown:
        return shift ? std::nullopt : std::optional(Move{Stride::GoodOnAll, +1});
    case Qt::Key_PageUp:
        return shift ? std::nullopt : std::optional(Move{Stride::GoodOnAll, -1});
    default:
        return std::nullopt;
    }
}

// How far the marker moves, in millimetres; nothing when it has nowhere to go.
std::optional<double> KeyStepping::ShiftMm(const Move& move) const
{
    switch (move.stride) {
    case Stride::Millimetre:
        return move.direction * kMillimetreStrideMm;
    case Stride::Centimetre:
        return move.direction * kCentimetreStrideMm;
    case Stride::GoodOnAll:
        break;
    }
    const std::optional<double> marker = markerMm_();
    if (!marker)
        return std::nullopt;
    // Only where the scroll bar can take the view: its origin within 0 to 15 m.
    const double k = view_.twipsPerMm;
    const double lowest = *marker - view_.viewOrigin / k;
    const double highest = lowest + Main::kRangeEndUnits / k;
    const std::optional<int> good = ruler::NearestGoodOnAll(
        SearchStartMm(*marker, move.direction), move.direction, static_cast<int>(std::ceil(lowest)),
        static_cast<int>(std::floor(highest)));
    if (!good)
        return std::nullopt;
    return *good - *marker;
}

void KeyStepping::Apply(const Move& move)
{
    const std::optional<double> shiftMm = ShiftMm(move);
    if (!shiftMm)
        return;
    // As for a typed dimension, the origin that puts m under the marker is
    // m x k - W / 2 + 3 k: the marker stands a fixed distance from the origin,
    // so moving it moves the origin by as much. The view stays within 0 to 15 m.
    const double origin = std::clamp(view_.viewOrigin + *shiftMm * view_.twipsPerMm, 0.0,
                                     Main::kRangeEndUnits);
    // The scroll bar's change handler redraws only when the value changes, so
    // a key at an end does nothing.
    scroll_.setValue(
        static_cast<int>(std::nearbyint(origin / Main::kRangeEndUnits * scroll_.maximum())));
}

}  // namespace nox

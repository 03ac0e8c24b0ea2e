// Keyboard stepping of the marker while the main window is active, whatever
// control has the focus: Up/Down by a millimetre, Shift+Up/Shift+Down by a
// centimetre, Page Down/Page Up to the next/previous whole millimetre that is
// good on all three rulers, the margin inside a run on each. The keys it takes reach no control;
// every other key, and every typed character, goes on unchanged. It also turns the scroll bar's
// Left and Right the right way round (see ScrollBarArrow).
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "window/KeySteps.h"
#include "window/ViewState.h"

class QKeyEvent;
class QScrollBar;
class QWidget;

namespace nox::qt {

class KeyStepping final : public QObject {
    Q_OBJECT
public:
    // The millimetre under the marker as last drawn; nothing before the first draw.
    using MarkerQuery = std::function<std::optional<double>()>;
    // The margin the readings are checked with, in millimetres.
    using MarginQuery = std::function<double()>;

    // Watches the keys of the whole application for those of window, whose
    // child it becomes. view is the window's view state, read at every key.
    KeyStepping(QWidget& window, QScrollBar& scroll, const window::ViewState& view,
                MarkerQuery markerMm, MarginQuery marginMm);
    ~KeyStepping() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::optional<window::KeyStep> StepOf(const QKeyEvent& key);
    void Apply(const window::KeyStep& step);
    bool ScrollBarArrow(const QKeyEvent& key);

    QWidget& window;
    QScrollBar& scroll;
    const window::ViewState& view;
    MarkerQuery markerMm;
    MarginQuery marginMm;
};

}  // namespace nox::qt

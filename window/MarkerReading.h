// The status bar's first panel: for each ruler the palace and sub-division
// under the marker in the current script, red for a good palace and black for
// a bad one; its tooltip names the nearest good sizes around the marker.
#pragma once

#include <QLabel>
#include <optional>

#include "ruler/Script.h"
#include "window/RulerDrawing.h"

namespace nox {

class MarkerReading final : public QLabel {
    Q_OBJECT
public:
    explicit MarkerReading(QWidget* parent = nullptr);

    // The reading for the position under the marker of a draw; a draw that
    // showed no read-outs leaves the panel as it was, as it leaves the boxes.
    void Show(const Readouts& draw, ruler::ScriptIndex script);

    // The millimetre under the marker as last shown; nothing before that.
    std::optional<double> MarkerMm() const { return markerMm_; }

private:
    std::optional<double> markerMm_;
};

// The whole millimetre from which a search for whole millimetres strictly
// below (direction -1) or strictly above (+1) positionMm starts: the marker
// stands between two of them only when a stored origin was not whole.
int SearchStartMm(double positionMm, int direction);

}  // namespace nox

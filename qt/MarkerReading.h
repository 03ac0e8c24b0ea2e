// The status bar's first panel: for each ruler the palace and sub-division
// under the marker in the current script, red for a good palace and black for
// a bad one; its tooltip names the nearest good sizes around the marker.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ruler/Script.h"
#include "qt/DrawingSurface.h"
#include "qt/RulerDrawing.h"
#include "qt/TextCache.h"

namespace nox {

class MarkerReading final : public QWidget {
    Q_OBJECT
public:
    // A piece of the reading drawn in one colour and one font.
    struct Run {
        QString text;    // a name of the TCVN3 script in its TCVN3 codes
        Bgr colour;
        bool tcvn3Font;  // the names of the TCVN3 script; never digits or separators
    };

    explicit MarkerReading(QWidget* parent = nullptr);

    // The reading for the position under the marker of a draw; a draw that
    // showed no read-outs leaves the panel as it was, as it leaves the boxes.
    void Show(const Readouts& draw, ruler::ScriptIndex script);

    // The millimetre under the marker as last shown; nothing before that.
    std::optional<double> MarkerMm() const { return markerMm_; }

    const std::vector<Run>& Runs() const { return runs_; }

    // Worked out only when the tooltip is asked for, since the reading changes
    // at every step of a drag; empty before the first reading.
    QString ToolTipText() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont sansFont_;
    QFont tcvn3Font_;
    // Laying the names out again at every step of a drag would cost more
    // than the rest of the reading.
    TextCache sansTexts_;
    TextCache tcvn3Texts_;
    std::vector<Run> runs_;
    std::optional<double> markerMm_;
};

// The whole millimetre from which a search for whole millimetres strictly
// below (direction -1) or strictly above (+1) positionMm starts: the marker
// stands between two of them only when a stored origin was not whole.
int SearchStartMm(double positionMm, int direction);

}  // namespace nox

// The status bar's first panel: paints the reading under the marker that the
// behaviour layer gives, and shows its tooltip.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "drawing/RulerDrawing.h"
#include "qt/TextCache.h"
#include "ruler/GoodRun.h"
#include "ruler/Script.h"
#include "window/MarkerReading.h"

namespace nox::qt {

class MarkerReading final : public QWidget {
    Q_OBJECT
public:
    explicit MarkerReading(QWidget* parent = nullptr);

    // The reading for the position under the marker of a draw, in the
    // locale's decimal mark; a draw that showed no read-outs leaves the panel
    // as it was, as it leaves the boxes.
    void Show(const drawing::Readouts& draw, ruler::ScriptIndex script);

    // The margin sizes are checked with; the reading shown is checked again.
    void SetMargin(double marginMm);
    double Margin() const { return marginMm; }

    // The millimetre under the marker as last shown; nothing before that.
    std::optional<double> MarkerMm() const { return markerMm; }

    const std::vector<window::ReadingPiece>& Pieces() const { return pieces; }

    // Worked out only when the tooltip is asked for, since the reading changes
    // at every step of a drag; empty before the first reading.
    QString ToolTipText() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // By [TCVN3 font][underlined]: DejaVu Sans and the TCVN3 font, each plain
    // and underlined.
    template <typename T> using ByFace = std::array<std::array<T, 2>, 2>;

    ByFace<QFont> fonts;
    // Laying the names out again at every step of a drag would cost more
    // than the rest of the reading.
    ByFace<TextCache> texts;
    std::vector<window::ReadingPiece> pieces;
    std::optional<double> markerMm;
    double marginMm = ruler::kDefaultMarginMm;
    ruler::ScriptIndex readingScript = ruler::kUnicode;  // of the reading last shown
};

}  // namespace nox::qt

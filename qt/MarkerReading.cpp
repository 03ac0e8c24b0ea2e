/*
 * Paints the reading as a row of text pieces, each in its own face and colour. Show stores the
 * marker, the script and the pieces built from them; SetMargin rebuilds the pieces from that
 * stored state, and paintEvent only reads them. The tooltip is composed from the same state when
 * Qt asks for it.
 */
#include "qt/MarkerReading.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QSizePolicy>

#include "qt/BgrColour.h"
#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/QtText.h"
#include "window/MainForm.h"

namespace nox::qt {

MarkerReading::MarkerReading(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("STTPanel1"));
    setAccessibleName(QStringLiteral("Palaces under the marker"));
    for (const bool tcvn3 : {false, true}) {
        for (const bool underline : {false, true}) {
            QFont& font = fonts[tcvn3][underline];
            font.setFamily(tcvn3 ? Tcvn3FontFamily() : SansFontFamily());
            font.setPointSizeF(window::kReadingPoints);
            font.setUnderline(underline);
            // The cache measures with the same font that paintEvent gives the painter, so the
            // cached widths match what is drawn.
            texts[tcvn3][underline].SetFont(font, this);
        }
    }
    // The panel's own font, by which it is centred and sized: DejaVu Sans.
    setFont(fonts[false][false]);
    setContentsMargins(window::kReadingLeftMarginPixels, 0, 0, 0);
    // A reading wider than its panel is cut off rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void MarkerReading::Show(const window::Readouts& draw, ruler::ScriptIndex script)
{
    if (!draw.shown)
        return;
    markerMm = draw.MarkerMm();
    readingScript = script;
    pieces = window::ReadingPieces(*markerMm, marginMm, script, LocaleDecimalMark());
    update();
}

void MarkerReading::SetMargin(double margin)
{
    marginMm = margin;
    // Before the first reading there is nothing to check again; the margin is kept and Show uses
    // it later.
    if (!markerMm)
        return;
    pieces = window::ReadingPieces(*markerMm, marginMm, readingScript, LocaleDecimalMark());
    update();
}

QString MarkerReading::ToolTipText() const
{
    if (!markerMm)
        return QString();
    return ToQString(
        window::ReadingToolTip(*markerMm, marginMm, readingScript, LocaleDecimalMark()));
}

QSize MarkerReading::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // The width is the margins alone, as the Ignored policy disregards it; the height is one line
    // of the panel's own font.
    return QSize(margins.left() + margins.right(),
                 QFontMetrics(font(), this).height() + margins.top() + margins.bottom());
}

bool MarkerReading::event(QEvent* event)
{
    // Set before the base class handles the event, because QWidget::event shows whatever the
    // toolTip property then holds.
    if (event->type() == QEvent::ToolTip)
        setToolTip(ToolTipText());
    return QWidget::event(event);
}

void MarkerReading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // One top for all pieces, whatever their face: an area 20 high with a font 14 high starts the
    // text 3 below the area's top.
    const double top = area.top() + (area.height() - QFontMetricsF(font(), this).height()) / 2;
    double x = area.left();
    for (const window::ReadingPiece& piece : pieces) {
        const TextCache::Entry& laidOut = texts[piece.tcvn3Font][piece.underline].Get(piece.text);
        painter.setFont(fonts[piece.tcvn3Font][piece.underline]);
        painter.setPen(ToQColor(piece.colour));
        painter.drawStaticText(QPointF(x, top), laidOut.text);
        // Pieces 30 and 12 wide start at left and left + 30, and the next one would start at left
        // + 42.
        x += laidOut.widthPixels;
    }
}

}  // namespace nox::qt

#include "qt/MarkerReading.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QSizePolicy>

#include "fonts/Fonts.h"
#include "qt/BgrColour.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/QtText.h"
#include "window/MainForm.h"

namespace nox {

MarkerReading::MarkerReading(QWidget* parent)
    : QWidget(parent),
      sansFont_(SansFontFamily()),
      tcvn3Font_(Tcvn3FontFamily())
{
    setObjectName(QStringLiteral("STTPanel1"));
    setAccessibleName(QStringLiteral("Palaces under the marker"));
    sansFont_.setPointSizeF(window::kReadingPoints);
    tcvn3Font_.setPointSizeF(window::kReadingPoints);
    setFont(sansFont_);
    sansTexts_.SetFont(sansFont_, this);
    tcvn3Texts_.SetFont(tcvn3Font_, this);
    setContentsMargins(window::kReadingLeftMarginPixels, 0, 0, 0);
    // A reading wider than its panel is cut off rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void MarkerReading::Show(const window::Readouts& draw, ruler::ScriptIndex script)
{
    if (!draw.shown)
        return;
    markerMm_ = draw.MarkerMm();
    pieces_ = window::ReadingPieces(*markerMm_, script, LocaleDecimalMark());
    update();
}

QString MarkerReading::ToolTipText() const
{
    if (!markerMm_)
        return QString();
    const QString positiveSign = QLocale().positiveSign();
    return ToQString(
        window::ReadingToolTip(*markerMm_, LocaleDecimalMark(), positiveSign.toStdU16String()));
}

QSize MarkerReading::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(margins.left() + margins.right(),
                 QFontMetrics(sansFont_, this).height() + margins.top() + margins.bottom());
}

bool MarkerReading::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        setToolTip(ToolTipText());
    return QWidget::event(event);
}

void MarkerReading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const double top = area.top() + (area.height() - QFontMetricsF(sansFont_, this).height()) / 2;
    double x = area.left();
    for (const window::ReadingPiece& piece : pieces_) {
        TextCache& texts = piece.tcvn3Font ? tcvn3Texts_ : sansTexts_;
        const TextCache::Entry& laidOut = texts.Get(piece.text);
        painter.setFont(piece.tcvn3Font ? tcvn3Font_ : sansFont_);
        painter.setPen(ToQColor(piece.colour));
        painter.drawStaticText(QPointF(x, top), laidOut.text);
        x += laidOut.widthPixels;
    }
}

}  // namespace nox

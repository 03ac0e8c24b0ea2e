#include "qt/PixmapSurface.h"

#include <QPen>

#include "qt/BgrColour.h"

namespace nox::qt {

using drawing::Bgr;

namespace {

constexpr Bgr kBackground = drawing::kWhite;

}  // namespace

PixmapSurface::PixmapSurface(double twipsPerPixel) : currentTwipsPerPixel(twipsPerPixel) {}

void PixmapSurface::Resize(QSize logicalPixels, qreal devicePixelRatio)
{
    if (logicalPixels == logicalSize && devicePixelRatio == pixmap.devicePixelRatio()) {
        return;
    }
    EndPainting();
    logicalSize = logicalPixels;
    pixmap = QPixmap(logicalPixels * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(ToQColor(kBackground));
    UpdateMetrics();
}

void PixmapSurface::SetTwipsPerPixel(double twipsPerPixel) { currentTwipsPerPixel = twipsPerPixel; }

void PixmapSurface::SetFont(const QFont& font)
{
    // The window sets the font before every draw; only a change costs anything.
    if (font == currentFont) {
        return;
    }
    EndPainting();
    currentFont = font;
    UpdateMetrics();
}

const QPixmap& PixmapSurface::Pixmap()
{
    EndPainting();
    return pixmap;
}

void PixmapSurface::Clear()
{
    EndPainting();
    pixmap.fill(ToQColor(kBackground));
}

void PixmapSurface::Line(double x1, double y1, double x2, double y2, Bgr colour)
{
    if (!BeginPainting()) {
        return;
    }
    const QPointF from = ToPixels(x1, y1);
    const QPointF to = ToPixels(x2, y2);
    if (from.x() == to.x() || from.y() == to.y()) {
        // Every line of the rulers is level or upright, and QPainter fills a
        // rectangle much faster than it strokes a line.
        const double half = penWidth / 2.0;
        const QRectF span = QRectF(from, to).normalized();
        painter.fillRect(from.x() == to.x() ? span.adjusted(-half, 0, half, 0)
                                            : span.adjusted(0, -half, 0, half),
                         ToQColor(colour));
        return;
    }
    UsePen(colour);
    painter.drawLine(from, to);
}

void PixmapSurface::DrawText(std::u16string_view text)
{
    if (!BeginPainting()) {
        return;
    }
    // A static text is placed by its top-left corner, as the text position is.
    UsePen(textColour);
    painter.drawStaticText(ToPixels(textX, textY), texts.Get(text).text);
}

double PixmapSurface::TextWidth(std::u16string_view text) const
{
    return window::PixelsToTwips(texts.Get(text).widthPixels, currentTwipsPerPixel);
}

double PixmapSurface::TextHeight(std::u16string_view) const
{
    return window::PixelsToTwips(metrics.height(), currentTwipsPerPixel);
}

double PixmapSurface::Width() const
{
    return window::PixelsToTwips(logicalSize.width(), currentTwipsPerPixel);
}

double PixmapSurface::Height() const
{
    return window::PixelsToTwips(logicalSize.height(), currentTwipsPerPixel);
}

bool PixmapSurface::BeginPainting()
{
    if (painter.isActive()) {
        return true;
    }
    if (pixmap.isNull() || !painter.begin(&pixmap)) {
        return false;
    }
    // Crisp one- and two-pixel lines; smooth text.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(currentFont);
    return true;
}

void PixmapSurface::UsePen(Bgr colour)
{
    // A cosmetic pen is the quickest, and its width is in device pixels.
    const QColor qColour = ToQColor(colour);
    const double width = penWidth * pixmap.devicePixelRatio();
    const QPen& current = painter.pen();
    // Most lines come in long runs of one colour; a new pen costs more than the line.
    if (current.color() == qColour && current.widthF() == width && current.isCosmetic()
        && current.capStyle() == Qt::FlatCap) {
        return;
    }
    QPen pen(qColour);
    pen.setCosmetic(true);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
}

void PixmapSurface::EndPainting()
{
    if (painter.isActive()) {
        painter.end();
    }
}

void PixmapSurface::UpdateMetrics()
{
    metrics = QFontMetricsF(currentFont, &pixmap);
    texts.SetFont(currentFont, &pixmap);
}

QPointF PixmapSurface::ToPixels(double x, double y) const
{
    return {window::TwipsToPixels(x, currentTwipsPerPixel),
            window::TwipsToPixels(y, currentTwipsPerPixel)};
}

}  // namespace nox::qt

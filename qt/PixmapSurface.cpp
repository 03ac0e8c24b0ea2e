#include "qt/PixmapSurface.h"

#include <QPen>

#include "qt/BgrColour.h"

namespace nox {

using window::Bgr;

namespace {

constexpr Bgr kBackground = window::kWhite;

}  // namespace

PixmapSurface::PixmapSurface(double twipsPerPixel) : twipsPerPixel_(twipsPerPixel) {}

void PixmapSurface::Resize(QSize logicalPixels, qreal devicePixelRatio)
{
    if (logicalPixels == logicalSize_ && devicePixelRatio == pixmap_.devicePixelRatio()) {
        return;
    }
    EndPainting();
    logicalSize_ = logicalPixels;
    pixmap_ = QPixmap(logicalPixels * devicePixelRatio);
    pixmap_.setDevicePixelRatio(devicePixelRatio);
    pixmap_.fill(ToQColor(kBackground));
    UpdateMetrics();
}

void PixmapSurface::SetTwipsPerPixel(double twipsPerPixel) { twipsPerPixel_ = twipsPerPixel; }

void PixmapSurface::SetFont(const QFont& font)
{
    // The window sets the font before every draw; only a change costs anything.
    if (font == font_) {
        return;
    }
    EndPainting();
    font_ = font;
    UpdateMetrics();
}

const QPixmap& PixmapSurface::Pixmap()
{
    EndPainting();
    return pixmap_;
}

void PixmapSurface::Clear()
{
    EndPainting();
    pixmap_.fill(ToQColor(kBackground));
}

int PixmapSurface::PenWidth() const { return penWidth_; }

void PixmapSurface::SetPenWidth(int pixels) { penWidth_ = pixels; }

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
        const double half = penWidth_ / 2.0;
        const QRectF span = QRectF(from, to).normalized();
        painter_.fillRect(from.x() == to.x() ? span.adjusted(-half, 0, half, 0)
                                             : span.adjusted(0, -half, 0, half),
                          ToQColor(colour));
        return;
    }
    UsePen(colour);
    painter_.drawLine(from, to);
}

Bgr PixmapSurface::TextColour() const { return textColour_; }

void PixmapSurface::SetTextColour(Bgr colour) { textColour_ = colour; }

void PixmapSurface::SetTextPosition(double x, double y)
{
    textX_ = x;
    textY_ = y;
}

void PixmapSurface::DrawText(std::u16string_view text)
{
    if (!BeginPainting()) {
        return;
    }
    // A static text is placed by its top-left corner, as the text position is.
    UsePen(textColour_);
    painter_.drawStaticText(ToPixels(textX_, textY_), texts_.Get(text).text);
}

double PixmapSurface::TextWidth(std::u16string_view text) const
{
    return window::PixelsToTwips(texts_.Get(text).widthPixels, twipsPerPixel_);
}

double PixmapSurface::TextHeight(std::u16string_view) const
{
    return window::PixelsToTwips(metrics_.height(), twipsPerPixel_);
}

double PixmapSurface::Width() const
{
    return window::PixelsToTwips(logicalSize_.width(), twipsPerPixel_);
}

double PixmapSurface::Height() const
{
    return window::PixelsToTwips(logicalSize_.height(), twipsPerPixel_);
}

bool PixmapSurface::BeginPainting()
{
    if (painter_.isActive()) {
        return true;
    }
    if (pixmap_.isNull() || !painter_.begin(&pixmap_)) {
        return false;
    }
    // Crisp one- and two-pixel lines; smooth text.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setFont(font_);
    return true;
}

void PixmapSurface::UsePen(Bgr colour)
{
    // A cosmetic pen is the quickest, and its width is in device pixels.
    const QColor qColour = ToQColor(colour);
    const double width = penWidth_ * pixmap_.devicePixelRatio();
    const QPen& current = painter_.pen();
    // Most lines come in long runs of one colour; a new pen costs more than the line.
    if (current.color() == qColour && current.widthF() == width && current.isCosmetic()
        && current.capStyle() == Qt::FlatCap) {
        return;
    }
    QPen pen(qColour);
    pen.setCosmetic(true);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void PixmapSurface::EndPainting()
{
    if (painter_.isActive()) {
        painter_.end();
    }
}

void PixmapSurface::UpdateMetrics()
{
    metrics_ = QFontMetricsF(font_, &pixmap_);
    texts_.SetFont(font_, &pixmap_);
}

QPointF PixmapSurface::ToPixels(double x, double y) const
{
    return {window::TwipsToPixels(x, twipsPerPixel_), window::TwipsToPixels(y, twipsPerPixel_)};
}

}  // namespace nox

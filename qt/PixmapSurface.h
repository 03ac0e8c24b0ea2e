// The drawing surface of the ruler view: QPainter into a retained pixmap of
// size x device pixel ratio, so lines and text stay sharp on high-DPI screens.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <string_view>

#include "drawing/DrawingSurface.h"
#include "drawing/PenAndText.h"
#include "qt/TextCache.h"
#include "window/Twips.h"

namespace nox::qt {

// Texts become QStrings only when the text cache first meets them.
class PixmapSurface final : public drawing::PenAndText<drawing::DrawingSurface> {
public:
    explicit PixmapSurface(double twipsPerPixel = window::kStandardTwipsPerPixel);

    // size in device-independent pixels; keeps the drawing when nothing changes.
    void Resize(QSize logicalPixels, qreal devicePixelRatio);
    void SetTwipsPerPixel(double twipsPerPixel);
    void SetFont(const QFont& font);
    // The drawing so far; ends the painting in progress, the next call starts it again.
    const QPixmap& Pixmap();

    void Clear() override;
    void Line(double x1, double y1, double x2, double y2, drawing::Bgr colour) override;
    void DrawText(std::u16string_view text) override;
    double TextWidth(std::u16string_view text) const override;
    double TextHeight(std::u16string_view text) const override;
    double Width() const override;
    double Height() const override;

private:
    bool BeginPainting();
    void EndPainting();
    void UsePen(drawing::Bgr colour);
    void UpdateMetrics();
    QPointF ToPixels(double x, double y) const;

    double currentTwipsPerPixel;
    QSize logicalSize;
    QPixmap pixmap;
    QPainter painter;  // active from the first stroke until Pixmap() or Clear()
    QFont currentFont;
    QFontMetricsF metrics{currentFont};
    mutable TextCache texts;  // measuring fills it, so it changes under const
};

}  // namespace nox::qt

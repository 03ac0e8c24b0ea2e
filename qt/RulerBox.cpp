#include "qt/RulerBox.h"

#include <QPainter>

namespace nox {

RulerBox::RulerBox(QWidget* parent) : QWidget(parent)
{
    // The pixmap covers the whole widget; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RulerBox::SetViewFont(const QFont& font) { surface_.SetFont(font); }

void RulerBox::SetTwipsPerPixel(double twipsPerPixel) { surface_.SetTwipsPerPixel(twipsPerPixel); }

PixmapSurface& RulerBox::Surface()
{
    // A hidden widget gets its resize event only when shown; the drawing may
    // come earlier.
    FitSurface();
    return surface_;
}

void RulerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_.Pixmap());
}

void RulerBox::resizeEvent(QResizeEvent*) { FitSurface(); }

void RulerBox::FitSurface() { surface_.Resize(size(), devicePixelRatioF()); }

}  // namespace nox

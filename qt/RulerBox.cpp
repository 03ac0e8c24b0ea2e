#include "qt/RulerBox.h"

#include <QPainter>

namespace nox::qt {

RulerBox::RulerBox(QWidget* parent) : QWidget(parent)
{
    // The pixmap covers the whole widget; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RulerBox::SetViewFont(const QFont& font) { surface.SetFont(font); }

void RulerBox::SetTwipsPerPixel(double twipsPerPixel) { surface.SetTwipsPerPixel(twipsPerPixel); }

PixmapSurface& RulerBox::Surface()
{
    // A hidden widget gets its resize event only when shown; the drawing may
    // come earlier.
    FitSurface();
    return surface;
}

void RulerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface.Pixmap());
}

void RulerBox::resizeEvent(QResizeEvent*) { FitSurface(); }

// QWidget's double-click handler calls this one.
void RulerBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QWidget::mousePressEvent(event);
}

void RulerBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit released();
    QWidget::mouseReleaseEvent(event);
}

void RulerBox::FitSurface() { surface.Resize(size(), devicePixelRatioF()); }

}  // namespace nox::qt

#include "qt/TwipsScale.h"

#include <QWidget>

#include "qt/Twips.h"

namespace nox {

TwipsScale::TwipsScale(const QWidget& widget)
    : twipsPerPixelX(TwipsPerPixelAt(widget.logicalDpiX())),
      twipsPerPixelY(TwipsPerPixelAt(widget.logicalDpiY()))
{
}

int TwipsScale::X(double twips) const { return TwipsToWholePixels(twips, twipsPerPixelX); }

int TwipsScale::Y(double twips) const { return TwipsToWholePixels(twips, twipsPerPixelY); }

QPoint TwipsScale::Point(double xTwips, double yTwips) const { return {X(xTwips), Y(yTwips)}; }

QRect TwipsScale::Rect(const TwipsRect& box) const
{
    return {X(box.left), Y(box.top), X(box.width), Y(box.height)};
}

}  // namespace nox

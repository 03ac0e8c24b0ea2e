/*
 * Converts dialog places from twips to whole pixels, with one factor per axis read from the
 * widget's logical DPI at construction; after a DPI change a new object is needed.
 */
#include "qt/TwipsScale.h"

#include <QWidget>

namespace nox::qt {

TwipsScale::TwipsScale(const QWidget& widget)
    : twipsPerPixelX(window::TwipsPerPixelAt(widget.logicalDpiX())),
      twipsPerPixelY(window::TwipsPerPixelAt(widget.logicalDpiY()))
{}

int TwipsScale::X(double twips) const { return window::TwipsToWholePixels(twips, twipsPerPixelX); }

int TwipsScale::Y(double twips) const { return window::TwipsToWholePixels(twips, twipsPerPixelY); }

QPoint TwipsScale::Point(double xTwips, double yTwips) const { return {X(xTwips), Y(yTwips)}; }

QRect TwipsScale::Rect(const window::TwipsRect& box) const
{
    // Width and height are converted by themselves, not as differences of converted edges.
    return {X(box.left), Y(box.top), X(box.width), Y(box.height)};
}

}  // namespace nox::qt

/*
 * Takes a widget's logical DPI once, at construction, and keeps one twips-per-pixel ratio per
 * axis: lefts and widths use the horizontal one, tops and heights the vertical. After a DPI change
 * a new object is needed.
 */
#include "dialogs/TwipsScale.h"

#include <QWidget>

#include "window/Twips.h"

namespace nox {

TwipsScale::TwipsScale(const QWidget& widget)
    : twipsPerPixelX(TwipsPerPixelAt(widget.logicalDpiX())),
      twipsPerPixelY(TwipsPerPixelAt(widget.logicalDpiY()))
{
}

int TwipsScale::X(int twips) const { return TwipsToWholePixels(twips, twipsPerPixelX); }

int TwipsScale::Y(int twips) const { return TwipsToWholePixels(twips, twipsPerPixelY); }

QPoint TwipsScale::Point(int xTwips, int yTwips) const { return {X(xTwips), Y(yTwips)}; }

QRect TwipsScale::Rect(const TwipsBox& box) const
{
    return {X(box.left), Y(box.top), X(box.width), Y(box.height)};
}

}  // namespace nox

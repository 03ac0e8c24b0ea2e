// The dialogs' control places, given in twips, as pixels at a widget's logical
// DPI (the conversion itself is window/Twips.h).
#pragma once

#include <QPoint>
#include <QRect>

#include "window/Twips.h"

class QWidget;

namespace nox::qt {

class TwipsScale {
public:
    explicit TwipsScale(const QWidget& widget);

    int X(double twips) const;
    int Y(double twips) const;
    QPoint Point(double xTwips, double yTwips) const;
    QRect Rect(const window::TwipsRect& box) const;

private:
    double twipsPerPixelX;
    double twipsPerPixelY;
};

}  // namespace nox::qt

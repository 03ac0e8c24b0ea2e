// The dialogs' control places, given in twips, as pixels at a widget's logical
// DPI (the conversion itself is window/Twips.h).
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace nox {

// A control's place and size in twips.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

class TwipsScale {
public:
    explicit TwipsScale(const QWidget& widget);

    int X(int twips) const;
    int Y(int twips) const;
    QPoint Point(int xTwips, int yTwips) const;
    QRect Rect(const TwipsBox& box) const;

private:
    double twipsPerPixelX;
    double twipsPerPixelY;
};

}  // namespace nox

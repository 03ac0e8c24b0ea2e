// The ruler view (ptBox): shows the retained drawing of its pixmap surface.
// The main window draws into Surface() and then asks for a repaint; painting
// only copies the pixmap, so uncovering the window never redraws the rulers.
// It signals a press and a release of any button on it, with which the main
// window drags the view.
#pragma once

#include <QWidget>

#include "qt/PixmapSurface.h"

namespace nox::qt {

class RulerBox : public QWidget {
    Q_OBJECT
public:
    explicit RulerBox(QWidget* parent = nullptr);

    void SetViewFont(const QFont& font);
    void SetTwipsPerPixel(double twipsPerPixel);
    // The surface at the widget's current size and device pixel ratio.
    PixmapSurface& Surface();

signals:
    void pressed();  // a double click presses as well
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitSurface();

    PixmapSurface surface;
};

}  // namespace nox::qt

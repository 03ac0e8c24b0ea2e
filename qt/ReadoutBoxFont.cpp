/*
 * Builds a bold font whose size comes from measuring the widest read-out with the locale's decimal
 * mark.
 */
#include "qt/ReadoutBoxFont.h"

#include <QFontMetrics>
#include <QString>

#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/QtText.h"
#include "window/ReadoutBoxPoints.h"

namespace nox::qt {

QFont ReadoutBoxFont(int boxWidthPixels)
{
    const QString widest = ToQString(window::WidestReadout(LocaleDecimalMark()));
    QFont font(SansFontFamily());
    font.setBold(true);
    const auto widestPixelsAt = [&](double points) {
        font.setPointSizeF(points);
        return QFontMetrics(font).horizontalAdvance(widest);
    };
    // Measuring leaves the last size tried in the font, so the chosen one must be set afterwards.
    font.setPointSizeF(window::ReadoutBoxPoints(boxWidthPixels, widestPixelsAt));
    return font;
}

}  // namespace nox::qt

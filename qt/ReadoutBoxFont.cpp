#include "qt/ReadoutBoxFont.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "fonts/Fonts.h"
#include "qt/Main.h"

namespace nox {

// Each size tried loads a font of its own. Text grows with the size, so the
// search starts at the size in proportion and moves a step at a time.
QFont ReadoutBoxFont(int boxWidthPixels)
{
    constexpr int kLastStep =
        static_cast<int>((kReadoutBoxPoints - kSmallestReadoutBoxPoints) / kReadoutBoxPointsStep) - 1;
    const QString widest = Main::OneDecimal(kWidestReadoutCm);
    const int room = boxWidthPixels - kReadoutBoxMarginPixels;
    QFont font(SansFontFamily());
    font.setBold(true);
    const auto textWidth = [&](int step) {
        font.setPointSizeF(kReadoutBoxPoints - step * kReadoutBoxPointsStep);
        return QFontMetrics(font).horizontalAdvance(widest);
    };
    const auto fits = [&](int step) { return textWidth(step) <= room; };

    const int designedWidth = textWidth(0);
    if (designedWidth <= room)
        return font;
    const double proportional = kReadoutBoxPoints * std::max(room, 0) / designedWidth;
    int step = std::clamp(
        static_cast<int>(std::ceil((kReadoutBoxPoints - proportional) / kReadoutBoxPointsStep)), 1,
        kLastStep);
    if (fits(step)) {
        while (step > 1 && fits(step - 1))
            --step;
    } else {
        while (step < kLastStep && !fits(step + 1))
            ++step;
        step = std::min(step + 1, kLastStep);
    }
    font.setPointSizeF(kReadoutBoxPoints - step * kReadoutBoxPointsStep);
    return font;
}

}  // namespace nox

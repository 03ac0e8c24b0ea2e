// Main: the drawing method, the read-out boxes and the scroll bar that every
// move of the view goes through.
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fonts/Fonts.h"
#include "qt/Main.h"
#include "qt/MarkerReading.h"
#include "qt/RulerBox.h"

namespace nox {

namespace {

// The view's texts; the same size in every script, so the layout stays put.
constexpr qreal kViewPoints = 7.5;

}  // namespace

void Main::Ruler()
{
    ptBox->SetViewFont(ScriptFont(SelectedScript(), kViewPoints));
    const Readouts readouts = DrawRuler(view, ptBox->Surface(), *this, rulerCaptions);
    if (readouts.shown) {
        tbDim->setText(OneDecimal(readouts.dim));
        tbDim0->setText(OneDecimal(readouts.dim0));
        tbDim1->setText(OneDecimal(readouts.dim1));
    }
    sttPanel1->Show(readouts, SelectedScript());
    ptBox->update();
}

void Main::ScrollChanged(int value)
{
    const double k = view.twipsPerMm;
    const double origin = value / static_cast<double>(HScroll->maximum()) * kRangeEndUnits;
    view.viewOrigin = k * std::trunc(std::nearbyint(origin) / k);
    Ruler();
}

double Main::ScrollPositionFor(double origin) const
{
    return std::nearbyint(origin / kRangeEndUnits * HScroll->maximum());
}

// Setting the value runs the change handler only when the value changes.
void Main::SetScrollFromOrigin()
{
    const double position = ScrollPositionFor(view.viewOrigin);
    const double nearest = std::clamp(position, double(HScroll->minimum()), double(HScroll->maximum()));
    HScroll->setValue(static_cast<int>(nearest));
}

QString Main::OneDecimal(double value)
{
    static_assert(std::numeric_limits<long double>::digits >= 64,
                  "a double times 10 must be exact to see its halves");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const long double tenths = std::fabs(static_cast<long double>(value)) * 10.0L;
    if (!(tenths < static_cast<long double>(std::numeric_limits<std::int64_t>::max())))
        return locale.toString(value, 'f', 1);
    // Halves of the exact binary value go away from zero.
    auto rounded = static_cast<std::int64_t>(std::floor(tenths));
    if (tenths - static_cast<long double>(rounded) >= 0.5L)
        ++rounded;
    const QString sign = value < 0 && rounded != 0 ? locale.negativeSign() : QString();
    return sign + locale.toString(static_cast<qlonglong>(rounded / 10)) + locale.decimalPoint()
           + locale.toString(static_cast<qlonglong>(rounded % 10));
}

}  // namespace nox

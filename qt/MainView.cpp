// Main: the drawing method, the read-out boxes and the scroll bar that every
// move of the view goes through.
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fonts/Fonts.h"
#include "window/OneDecimal.h"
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
    const window::Readouts readouts = window::DrawRuler(view, ptBox->Surface(), *this, rulerCaptions);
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
    return QString::fromStdU16String(window::OneDecimal(value, QLocale().decimalPoint().at(0).unicode()));
}

}  // namespace nox

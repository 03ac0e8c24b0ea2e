// Main: the drawing method, the read-out boxes and the scroll bar that every
// move of the view goes through.
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>

#include "qt/DimensionBox.h"
#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/Main.h"
#include "qt/MarkerReading.h"
#include "qt/QtText.h"
#include "qt/RulerBox.h"
#include "window/MainForm.h"
#include "window/OneDecimal.h"
#include "window/ViewMotion.h"

namespace nox::qt {

void Main::Ruler()
{
    ptBox->SetViewFont(ScriptFont(SelectedScript(), window::kViewPoints));
    const window::Readouts readouts =
        window::DrawRuler(view, ptBox->Surface(), *this, rulerCaptions);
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
    view.viewOrigin = window::OriginForScroll(value, HScroll->maximum(), view.twipsPerMm);
    Ruler();
}

// Setting the value runs the change handler only when the value changes.
void Main::SetScrollFromOrigin()
{
    HScroll->setValue(
        window::ScrollValueFor(view.viewOrigin, HScroll->minimum(), HScroll->maximum()));
}

QString Main::OneDecimal(double value)
{
    return ToQString(window::OneDecimal(value, LocaleDecimalMark()));
}

}  // namespace nox::qt

// Main: putting the typed dimension under the marker.
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <cmath>
#include <cstdint>

#include "qt/Main.h"
#include "qt/RulerBox.h"

namespace nox {

// Every step that fails ends here silently; the view moves only through the
// scroll bar, whose change handler redraws.
void Main::CenterOnDimension()
{
    bool isNumber = false;
    const double centimetres = QLocale().toDouble(tbDim->text(), &isNumber);
    if (!isNumber)
        return;

    const double millimetres = std::nearbyint(centimetres * 10);
    if (!(millimetres >= INT16_MIN && millimetres <= INT16_MAX))
        return;
    const auto mm = static_cast<std::int16_t>(millimetres);

    const std::int16_t k = view.twipsPerMm;
    const double viewWidth = ptBox->Surface().Width();
    const float half = static_cast<float>(viewWidth) / 2.0F / static_cast<float>(k);
    if (half >= mm)
        return;

    // The marker stands (round(W / 2) div k) - 3 mm right of the origin. The
    // layout keeps W a multiple of 2 mm, where this is W / 2 exactly; a view
    // whose laid-out width is no whole number of pixels is a little narrower,
    // and the dimension still comes to lie under the marker.
    const double markerOffset = k * std::trunc(std::nearbyint(viewWidth / 2) / k);
    double origin = double(mm) * k - markerOffset + std::int16_t(3 * k);
    if (origin < 0)
        origin = 0;
    if (origin > kRangeEndUnits)
        origin -= kRangeEndUnits;

    // A place the scroll bar cannot show is rejected like any other input.
    const double position = ScrollPositionFor(origin);
    if (position > HScroll->maximum())
        return;
    view.viewOrigin = origin;
    HScroll->setValue(static_cast<int>(position));
}

}  // namespace nox

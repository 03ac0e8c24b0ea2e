// Main: putting a typed dimension, or a length chosen in the size sheet, under the marker.
#include <QLineEdit>
#include <QScrollBar>

#include "qt/DimensionBox.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/Main.h"
#include "qt/RulerBox.h"
#include "window/DimensionText.h"

namespace nox::qt {

// Every step that fails ends here silently; the view moves only through the
// scroll bar, whose change handler redraws.
void Main::CenterOnDimension()
{
    const std::optional<window::DimensionPlace> place =
        window::PlaceForDimension(tbDim->text().toStdU16String(), LocaleDecimalMark(),
                                  ptBox->Surface().Width(), view.twipsPerMm, HScroll->maximum());
    MoveView(place);
}

void Main::ShowLength(double mm)
{
    MoveView(
        window::PlaceForLength(mm, ptBox->Surface().Width(), view.twipsPerMm, HScroll->maximum()));
}

void Main::MoveView(const std::optional<window::DimensionPlace>& place)
{
    if (!place)
        return;
    view.viewOrigin = place->origin;
    HScroll->setValue(place->scrollValue);
}

}  // namespace nox::qt

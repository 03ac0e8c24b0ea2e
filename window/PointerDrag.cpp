/*
 * Turns pointer positions into moves of the view: Press sets the start, each Step measures from
 * the last one, and Release gives the glide the distance since then.
 */
#include "window/PointerDrag.h"

#include "window/Drag.h"
#include "window/Glide.h"

namespace nox::window {

void PointerDrag::Press(int pointerX)
{
    dragStartX = pointerX;
    dragging = true;
}

std::optional<double> PointerDrag::Step(int pointerX, const drawing::ViewState& view,
                                        double twipsPerPixel)
{
    const DragStep step = NextDragStep(view.viewOrigin, dragRemainder, pointerX - dragStartX,
                                       twipsPerPixel, view.twipsPerMm);
    dragRemainder = step.remainder;
    // Moved on even when the view stays put: the pixels not used are in the remainder and would
    // otherwise count twice.
    dragStartX = pointerX;
    if (!step.moved)
        return std::nullopt;
    return step.origin;
}

std::vector<double> PointerDrag::Release(int pointerX, const drawing::ViewState& view,
                                         double twipsPerPixel)
{
    dragging = false;
    return GlideFrames(view.viewOrigin, pointerX - dragStartX, twipsPerPixel, view.twipsPerMm);
}

}  // namespace nox::window

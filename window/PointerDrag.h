// The pointer's part in moving the view: a press on the view starts a drag,
// each step of the timer while it lasts moves the view in whole millimetres
// as the pointer went, and the release gives the frames of the glide. Both
// shells keep one and feed it the pointer's screen x.
#pragma once

#include <optional>
#include <vector>

#include "drawing/ViewState.h"

namespace nox::window {

class PointerDrag {
public:
    void Press(int pointerX);
    // The view's origin after the step; nothing when the view stays put.
    std::optional<double> Step(int pointerX, const drawing::ViewState& view, double twipsPerPixel);
    // Ends the drag: the origins the glide shows, in order.
    std::vector<double> Release(int pointerX, const drawing::ViewState& view, double twipsPerPixel);

    bool Dragging() const { return dragging; }
    double Remainder() const { return dragRemainder; }

private:
    bool dragging = false;
    int dragStartX = 0;        // where the pointer was at the press or the last step
    double dragRemainder = 0;  // pixels not yet turned into a move
};

}  // namespace nox::window

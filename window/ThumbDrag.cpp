#include "window/ThumbDrag.h"

namespace nox::window {

int ThumbDrag::Follow(int trackedValue, int barValue)
{
    if (!start)
        start = Start{barValue, trackedValue};
    return trackedValue == start->trackedValue ? start->value : trackedValue;
}

void ThumbDrag::End() { start.reset(); }

}  // namespace nox::window

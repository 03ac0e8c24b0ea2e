/*
 * Keeps a drag's first report: begun with the bar at 1003 and the thumb at 1000, a later 1000
 * gives 1003.
 */
#include "window/ThumbDrag.h"

namespace nox::window {

int ThumbDrag::Track(int trackedValue, int barValue)
{
    if (!start)
        start = Start{barValue, trackedValue};
    return Release(trackedValue);
}

int ThumbDrag::Release(int trackedValue) const
{
    return start && trackedValue == start->trackedValue ? start->value : trackedValue;
}

void ThumbDrag::End() { start.reset(); }

}  // namespace nox::window

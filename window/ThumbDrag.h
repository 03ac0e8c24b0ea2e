// A drag of the scroll bar's thumb as the system reports it: the value of the
// thumb's place at every move, the first report for the place where the drag
// began. A place on the bar stands for a span of values, so a thumb that comes
// back to where it began (as the system snaps it back when the pointer goes
// far off the bar) brings the view back to the value it began at, not to the
// first value of that span.
#pragma once

#include <optional>

namespace nox::window {

class ThumbDrag {
public:
    // The value to show for the thumb's place while it is dragged; the first
    // report, with the bar's value then, begins the drag.
    int Track(int trackedValue, int barValue);
    // The value to settle on for the place the thumb is let go at; without a
    // drag (a place given some other way) the place's own value.
    int Release(int trackedValue) const;
    // The drag is over; the next report begins another.
    void End();

private:
    struct Start {
        int value;         // the bar's value as the drag began
        int trackedValue;  // the value the system gives the thumb's place then
    };
    std::optional<Start> start;
};

}  // namespace nox::window

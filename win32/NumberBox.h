// A box for a number of millimetres, as a spin box is: an edit control with
// up and down arrows beside it that step the value by one. The text is read
// and written in the user's way of writing numbers, to one decimal.
#pragma once

#include "win32/PlainWindows.h"

#include <commctrl.h>

#include <optional>

#include "text/LocaleNumber.h"

namespace nox::win32 {

class NumberBox {
public:
    // Made at no size; minimum and maximum bound what it accepts.
    NumberBox(HWND parent, HINSTANCE instance, int id, double minimum, double maximum);

    HWND Edit() const { return edit; }
    HWND Arrows() const { return arrows; }

    // The value typed, to one decimal; none for a text that is no number or
    // lies outside the box's bounds. An empty box reads as 0.
    std::optional<double> Value() const;
    // Why the text is no number (groups of thousands, two decimal marks, no
    // number at all); kNone for a number, in bounds or not, and for an empty box.
    text::NumberProblem Problem() const;
    // 0 shows as an empty box when zeroIsEmpty (a size not given).
    void SetValue(double value, bool zeroIsEmpty = false);

    // The arrows' notice: a step up or down from the value shown, held
    // within the bounds. True when it was this box's.
    bool OnArrows(const NMUPDOWN& notice);

    void Place(int left, int top, int width, int height);
    void Enable(bool enabled);
    void Show(bool shown);
    void SetFont(HFONT font);

private:
    HWND edit = nullptr;
    HWND arrows = nullptr;
    double minimum;
    double maximum;
};

}  // namespace nox::win32

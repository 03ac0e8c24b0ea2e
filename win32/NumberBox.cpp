/*
 * Pairs an edit control with an up-down control and keeps the number only as the edit's text.
 * Reading parses that text afresh, and an arrow press reads it, adds or takes one, clamps and
 * writes it back. The parent window has to pass the arrows' notices to OnArrows, since the two
 * controls are not linked as buddies.
 */
#include "win32/NumberBox.h"

#include <algorithm>

#include "sheet/SheetTexts.h"
#include "text/LocaleNumber.h"
#include "text/OneDecimal.h"
#include "win32/DecimalMark.h"
#include "win32/WideText.h"

namespace nox::win32 {

namespace {

// The arrows keep no position of their own: each press is a step from the text.
constexpr int kArrowsRange = 100;

}  // namespace

NumberBox::NumberBox(HWND parent, HINSTANCE instance, int id, double minimum, double maximum)
    : minimum(minimum),
      maximum(maximum)
{
    // Both controls are children of parent, which destroys them with itself, so the class has no
    // clean-up.
    edit = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
    arrows = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, 0, 0, 0,
                             0, parent, nullptr, instance, nullptr);
    // The lower bound comes first, so the up arrow gives a positive iDelta; an up-down control's
    // default range runs the other way.
    SendMessageW(arrows, UDM_SETRANGE32, -kArrowsRange, kArrowsRange);
    SendMessageW(arrows, UDM_SETPOS32, 0, 0);
}

std::optional<double> NumberBox::Value() const
{
    const std::u16string text = WindowText(edit);
    // Empty or only spaces gives 0 at once, even when 0 lies below minimum.
    if (text.find_first_not_of(u' ') == std::u16string::npos)
        return 0.0;
    const char16_t mark = UserDecimalMark();
    const std::optional<double> typed = text::ParseLocaleNumber(text, mark);
    if (!typed)
        return std::nullopt;
    // As the box would show it: to one decimal.
    const std::optional<double> value =
        text::ParseLocaleNumber(text::OneDecimal(*typed, mark), mark);
    // Bounds are checked after rounding: with a maximum of 100, 100.04 becomes 100.0 and is
    // accepted.
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

text::NumberProblem NumberBox::Problem() const
{
    const text::NumberProblem problem =
        text::ReadNumber(WindowText(edit), UserDecimalMark()).problem;
    return problem == text::NumberProblem::kEmpty ? text::NumberProblem::kNone : problem;
}

void NumberBox::SetValue(double value, bool zeroIsEmpty)
{
    const std::u16string text = zeroIsEmpty && value == 0
                                    ? std::u16string()
                                    : sheet::MillimetreText(value, UserDecimalMark());
    // Rewriting the same text would still send EN_CHANGE and move the caret.
    if (text != WindowText(edit))
        SetWindowTextU16(edit, text);
}

bool NumberBox::OnArrows(const NMUPDOWN& notice)
{
    if (notice.hdr.hwndFrom != arrows)
        return false;
    // Only the sign counts, as iDelta grows while an arrow is held down.
    const double step = notice.iDelta > 0 ? 1 : -1;
    // Text with no valid value steps from minimum: up gives minimum + 1, down stays at minimum.
    SetValue(std::clamp(Value().value_or(minimum) + step, minimum, maximum));
    SendMessageW(edit, EM_SETSEL, 0, -1);
    return true;
}

void NumberBox::Place(int left, int top, int width, int height)
{
    const int arrowsWidth = GetSystemMetrics(SM_CXVSCROLL);
    // The arrows take their width out of the box's own, so the pair fills exactly width.
    MoveWindow(edit, left, top, width - arrowsWidth, height, TRUE);
    MoveWindow(arrows, left + width - arrowsWidth, top, arrowsWidth, height, TRUE);
}

void NumberBox::Enable(bool enabled)
{
    EnableWindow(edit, enabled);
    EnableWindow(arrows, enabled);
}

void NumberBox::Show(bool shown)
{
    ShowWindow(edit, shown ? SW_SHOW : SW_HIDE);
    ShowWindow(arrows, shown ? SW_SHOW : SW_HIDE);
}

void NumberBox::SetFont(HFONT font)
{
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace nox::win32

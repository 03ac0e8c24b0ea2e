#include "win32/WideText.h"

namespace nox::win32 {

std::u16string WindowText(HWND window)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)), u'\0');
    // The length may include more than the text (DBCS); the copy says what came.
    const int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()) + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void SetWindowTextU16(HWND window, const std::u16string& text)
{
    SetWindowTextW(window, Wide(text));
}

}  // namespace nox::win32

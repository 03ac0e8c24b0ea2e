// Texts between the layer's UTF-16 strings and the W functions (wchar_t is
// UTF-16 on Windows).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace nox::win32 {

inline const wchar_t* Wide(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline std::wstring_view Wide(std::u16string_view text)
{
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// A copy for the W functions that want a terminated text.
inline std::wstring WideString(std::u16string_view text) { return std::wstring(Wide(text)); }

std::u16string WindowText(HWND window);

void SetWindowTextU16(HWND window, const std::u16string& text);

}  // namespace nox::win32

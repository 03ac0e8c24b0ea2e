// The fonts that nox.exe carries as resources: DejaVu Sans and its TCVN3
// variant, registered for this process only, so that nothing is installed
// and TCVN3 texts read as Vietnamese on any system.
#pragma once

#include <windows.h>

#include "ruler/Script.h"
#include "win32/GdiHandle.h"

namespace nox::win32 {

inline constexpr wchar_t kSansFace[] = L"DejaVu Sans";
inline constexpr wchar_t kTcvn3Face[] = L"Nox TCVN3 Sans";  // shows each TCVN3 code as its letter

// Call once at start; a font that cannot be registered leaves GDI's stand-in.
void RegisterEmbeddedFonts(HINSTANCE instance);

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// A font of points size at dpi pixels per inch.
FontHandle MakeFont(const wchar_t* face, double points, UINT dpi, FontStyle style = {});

// The TCVN3 font for the TCVN3 script, DejaVu Sans for the other two.
FontHandle ScriptFont(ruler::ScriptIndex script, double points, UINT dpi, FontStyle style = {});

}  // namespace nox::win32

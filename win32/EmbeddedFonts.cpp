/*
 * Registers two font resources with GDI and makes fonts by face name, scaled to a DPI.
 * Registration has to come first, because GDI looks the name up when it matches a font.
 */
#include "win32/EmbeddedFonts.h"

#include <cmath>

#include "win32/Resources.h"

namespace nox::win32 {

namespace {

constexpr double kPointsPerInch = 72.0;

// GDI copies the bytes; the resource stays mapped for the process anyway.
void RegisterFont(HINSTANCE instance, int id)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return;
    DWORD fonts = 0;
    // The returned handle is not kept: fonts added from memory go away when the process ends.
    AddFontMemResourceEx(bytes, SizeofResource(instance, found), nullptr, &fonts);
}

}  // namespace

void RegisterEmbeddedFonts(HINSTANCE instance)
{
    RegisterFont(instance, IDR_FONT_SANS);
    RegisterFont(instance, IDR_FONT_TCVN3);
}

// Rounds to whole pixels: 9 points at 96 DPI give 9 * 96 / 72 = 12, stored as -12. The returned
// handle owns the font.
FontHandle MakeFont(const wchar_t* face, double points, UINT dpi, FontStyle style)
{
    LOGFONTW font{};
    // Negative: the character height, as a point size means.
    font.lfHeight = -static_cast<LONG>(std::nearbyint(points * dpi / kPointsPerInch));
    font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = style.underline ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    // Cuts a long name to 31 characters and its terminating null.
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return FontHandle(CreateFontIndirectW(&font));
}

FontHandle ScriptFont(ruler::ScriptIndex script, double points, UINT dpi, FontStyle style)
{
    return MakeFont(script == ruler::kTcvn3 ? kTcvn3Face : kSansFace, points, dpi, style);
}

}  // namespace nox::win32

// What a page's enhanced metafile holds, read back from its records: each
// text drawn (EMR_EXTTEXTOUTW) with its place, colour and font face, in the
// order drawn.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace nox::win32 {

struct MetafileText {
    POINTL at;  // the reference point, in the page's units
    std::u16string text;
    COLORREF colour;
    std::u16string face;  // of the font selected when it was drawn
    bool bold;
};

std::vector<MetafileText> TextsOf(HENHMETAFILE page);

}  // namespace nox::win32

// What a page's enhanced metafile holds, read back from its records: each
// text drawn (EMR_EXTTEXTOUTW) with its place, colour and font face, and each
// straight line (EMR_MOVETOEX, EMR_LINETO) with its pen, in the order drawn.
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

struct MetafileLine {
    POINTL from, to;
    COLORREF colour;  // of the pen selected when it was drawn
    LONG width;
};

struct MetafilePage {
    std::vector<MetafileText> texts;
    std::vector<MetafileLine> lines;
};

MetafilePage ReadMetafile(HENHMETAFILE page);

}  // namespace nox::win32

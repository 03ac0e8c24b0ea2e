// Pages drawn on enhanced metafiles, one metafile per page, through the same
// GDI page surface and the same calls a printer's device context takes: what
// the tests read back and what the page pictures show.
#pragma once

#include <windows.h>

#include <vector>

#include "ruler/Script.h"
#include "win32/GdiPageSurface.h"
#include "win32/PagePrinting.h"

namespace nox::win32 {

// A sheet of A4, all of it printable, at a laser printer's 600 dots per inch.
inline constexpr PaperArea kA4At600Dpi{{4961, 7016}, {0, 0}, {4961, 7016}};
inline constexpr int kDotsPerInch = 600;

class MetafilePages {
public:
    // The pages within paper, each metafile framing the whole paper.
    MetafilePages(const PaperArea& paper, ruler::ScriptIndex script, const DrawPages& draw);
    ~MetafilePages();
    MetafilePages(const MetafilePages&) = delete;
    MetafilePages& operator=(const MetafilePages&) = delete;

    const std::vector<HENHMETAFILE>& Pages() const { return pages; }
    // A page played into a white bitmap pixelsPerInch wide per inch, saved as a BMP file.
    bool SavePicture(std::size_t page, int pixelsPerInch, const wchar_t* file) const;

private:
    HDC StartPage();

    PaperArea paper;
    std::vector<HENHMETAFILE> pages;
};

}  // namespace nox::win32

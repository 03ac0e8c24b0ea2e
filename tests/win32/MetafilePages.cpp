#include "tests/win32/MetafilePages.h"

#include <fstream>

namespace nox::win32 {

namespace {

constexpr int kHundredthsOfMmPerInch = 2540;

}  // namespace

MetafilePages::MetafilePages(const PaperArea& paper, ruler::ScriptIndex script,
                             const DrawPages& draw)
    : paper(paper)
{
    HDC dc = StartPage();
    {
        GdiPageSurface surface(dc, PageWithin(paper, kDotsPerInch, kDotsPerInch), script,
                               [this, &dc] {
                                   pages.push_back(CloseEnhMetaFile(dc));
                                   dc = StartPage();
                                   return dc;
                               });
        draw(surface, {});
    }
    pages.push_back(CloseEnhMetaFile(dc));
}

MetafilePages::~MetafilePages()
{
    for (HENHMETAFILE page : pages)
        DeleteEnhMetaFile(page);
}

HDC MetafilePages::StartPage()
{
    const RECT frame{0, 0, MulDiv(paper.paper.cx, kHundredthsOfMmPerInch, kDotsPerInch),
                     MulDiv(paper.paper.cy, kHundredthsOfMmPerInch, kDotsPerInch)};
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    // A metafile's units are its reference device's (the screen's) pixels;
    // this scale makes one unit a printer dot, so that the page surface draws
    // in the dots it would on paper and the frame holds the whole page.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kDotsPerInch * GetDeviceCaps(dc, HORZSIZE) * 10,
                   kDotsPerInch * GetDeviceCaps(dc, VERTSIZE) * 10, nullptr);
    SetViewportExtEx(dc, GetDeviceCaps(dc, HORZRES) * 254, GetDeviceCaps(dc, VERTRES) * 254,
                     nullptr);
    return dc;
}

bool MetafilePages::SavePicture(std::size_t page, int pixelsPerInch, const wchar_t* file) const
{
    const int width = MulDiv(paper.paper.cx, pixelsPerInch, kDotsPerInch);
    const int height = MulDiv(paper.paper.cy, pixelsPerInch, kDotsPerInch);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file keeps its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;  // no alpha, which GDI's text leaves at 0
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ original = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    const RECT whole{0, 0, width, height};
    const bool played = PlayEnhMetaFile(dc, pages.at(page), &whole) != FALSE;
    GdiFlush();
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;  // rows align to 4 bytes
    const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + imageBytes;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    out.write(static_cast<const char*>(bits), imageBytes);
    SelectObject(dc, original);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return played && out.good();
}

}  // namespace nox::win32

// Pictures of the printed pages as nox.exe's GDI page surface draws them: the
// few-item sheet and the good-size table in each script, every page played
// from its metafile into a BMP file, to be looked at beside the Qt shell's PDF.
// Usage (under Wine): nox_page_pictures.exe FOLDER [PIXELS-PER-INCH]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "tests/win32/MetafilePages.h"
#include "tests/win32/PageFixtures.h"
#include "win32/EmbeddedFonts.h"
#include "window/GoodSizePages.h"
#include "window/SheetPages.h"

namespace {

using namespace nox;

constexpr const wchar_t* kScriptNames[] = {L"no-accents", L"unicode", L"tcvn3"};

bool Save(const win32::MetafilePages& pages, const std::wstring& folder, const wchar_t* name,
          int pixelsPerInch)
{
    bool saved = true;
    for (std::size_t p = 0; p < pages.Pages().size(); ++p) {
        const std::wstring file = folder + L"\\" + name + L"-" + std::to_wstring(p + 1) + L".bmp";
        saved = pages.SavePicture(p, pixelsPerInch, file.c_str()) && saved;
        std::wprintf(L"%ls\n", file.c_str());
    }
    return saved;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fwprintf(stderr, L"usage: nox_page_pictures FOLDER [PIXELS-PER-INCH]\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    const int pixelsPerInch = argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 100;
    win32::RegisterEmbeddedFonts(GetModuleHandleW(nullptr));
    const window::Sheet sheet = win32::FewItems();
    bool saved = true;
    for (ruler::ScriptIndex script = 0; script < ruler::kScriptCount; ++script) {
        const window::PageOptions options{
            .script = script, .decimalMark = u',', .date = {2026, 12, 22}};
        const std::wstring scriptName = kScriptNames[script];
        const win32::MetafilePages sheetPages(
            win32::kA4At600Dpi, script,
            [&](window::PageSurface& page, const window::PageProgress& progress) {
                window::DrawSheetPages(sheet, options, page, progress);
            });
        saved = Save(sheetPages, folder, (L"sheet-" + scriptName).c_str(), pixelsPerInch) && saved;
        const win32::MetafilePages tablePages(
            win32::kA4At600Dpi, script,
            [&](window::PageSurface& page, const window::PageProgress& progress) {
                window::DrawGoodSizePages(win32::kTable, options, page, progress);
            });
        saved = Save(tablePages, folder, (L"table-" + scriptName).c_str(), pixelsPerInch) && saved;
    }
    return saved ? 0 : 1;
}

// Printing the pages the layer draws, through the system's print dialog onto
// the chosen printer's device context, at its resolution.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "ruler/Script.h"
#include "window/PagePlan.h"
#include "window/PageProgress.h"
#include "window/PageSurface.h"

namespace nox::win32 {

// Windows' own printer that writes a PDF file (it asks for the file's name).
inline constexpr wchar_t kPdfPrinter[] = L"Microsoft Print to PDF";

enum class PrintResult { kPrinted, kCancelled, kFailed };

// Draws the pages on the surface, telling progress how far they have come.
using DrawPages = std::function<void(window::PageSurface&, const window::PageProgress&)>;

// Shows the print dialog, with printer chosen first when it is there (the
// default printer otherwise, or when null), and prints every page draw draws
// as one document of that name. From half a second on, a box shows how far
// the pages have come; its Cancel stops them and drops the document.
PrintResult PrintPages(HWND owner, std::u16string_view documentName, ruler::ScriptIndex script,
                       const DrawPages& draw, const wchar_t* printer = nullptr);

// Pages in script, with the user's decimal mark, dated today.
window::PageOptions PageOptionsNow(ruler::ScriptIndex script);

// The box that says the pages could not be printed.
void TellPrintFailure(HWND owner, ruler::ScriptIndex script);

}  // namespace nox::win32

// The sheet window's title, as desktop programs title a document's window:
// the change mark, the document's name, then the window's own name.
#pragma once

#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::window {

// "*Nhà ông Ba - Bảng kích thước": the sheet's title, or else its file's name,
// without their control characters (text::IsControlCharacter); the window's
// name alone for a sheet that has neither. Title
// bars use the system font, which has no TCVN3 letters: in the TCVN3 script
// the window's name is in Unicode. Empty for a script that is not 0 to 2.
std::u16string SheetWindowTitle(std::u16string_view sheetTitle, std::u16string_view fileName,
                                bool modified, ruler::ScriptIndex script);

// The name a sheet goes by on paper (the print queue's document, the PDF's
// title): its title without control characters, or "Bảng kích thước" for a
// sheet without one. No script's text: Unicode, as labels are kept.
std::u16string SheetDocumentName(std::u16string_view sheetTitle);

// A document's name as the file name first offered for it: the characters
// that a file name cannot hold on Windows or Linux (/ \ : * ? " < > |) become
// "-", so that a title never names a folder.
std::u16string DocumentFileName(std::u16string_view documentName);

}  // namespace nox::window

// Every text of the printed pages and of the printing controls, in one of
// the three scripts; the Unicode forms are the masters. Numbers are added
// after the words are put in the script, so that they are never taken for
// TCVN3 codes.
#pragma once

#include <string>

#include "pages/GoodTableForm.h"
#include "ruler/Script.h"

namespace nox::pages {

struct PageTexts {
    std::u16string print;      // "In...": print through the system's dialog
    std::u16string exportPdf;  // "Xuất PDF..."
    std::u16string pdfFiles;   // the file dialog's filter, "(*.pdf)"
    std::u16string cannotWrite;
    std::u16string cannotPrint;  // a printer that failed the job
    std::u16string making;       // the progress dialog's title, while pages are made

    std::u16string date;  // "Ngày:" before the date in a page's heading

    std::u16string tableMenu;        // the main window's menu item, with its '&' mnemonic
    std::u16string tableTitle;       // the table dialog's title
    std::u16string ruler, from, to;  // the dialog's field labels
    std::u16string allRulers;        // the ruler field's fourth choice
    std::u16string close;

    // The table's column headings and its word for an empty table.
    std::u16string runFrom, runTo, palaces, none;
    std::u16string nearestOutside;  // before the nearest runs outside an empty table's range
};

// Empty texts for a script that is not 0 to 2.
PageTexts PageTextsIn(ruler::ScriptIndex script);

// "Cỡ tốt trên thước 52,2 cm, từ 700 đến 1500 mm", or on all three rulers.
std::u16string TableHeading(const GoodTableRequest& request, ruler::ScriptIndex script,
                            char16_t decimalMark);

// How far the pages have come, as the progress dialog says it: while they
// are laid out (count 0) "Đang chuẩn bị các trang...", then "Trang 3 / 40"
// for the page being drawn.
std::u16string PageProgressText(int pages, int count, ruler::ScriptIndex script);

// What the table dialog says about a problem with its form, with why a
// number is refused where it is; empty for none.
std::u16string ProblemText(const GoodTableReading& reading, ruler::ScriptIndex script);

}  // namespace nox::pages
